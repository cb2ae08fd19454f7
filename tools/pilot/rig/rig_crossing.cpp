#include "pilot/rig/rig_crossing.h"

#include <algorithm>

#include "content/rig/water_banks.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/water_zone.h"
#include "pilot/rig/rig_sight.h"

namespace bw {
namespace {

using rig::AimAt;
using rig::Position;
using rig::View;

// In metres.
constexpr float kLadderStandOff = 0.7f;  ///< Where he stands to climb, before its foot.
constexpr float kBackInLine = 3;         ///< Of the stick's side, for each metre that he is off the ladder.
constexpr float kOverTheTop = 1;         ///< Beyond the top of the wall, where he gets off.
constexpr float kFooting = 1.5f;         ///< How far from those a place to stand is looked for.
constexpr float kLiftFooting = 2.5f;     ///< From the middle of the slab at its top.
constexpr float kClearOfLift = 2.6f;     ///< From its middle, where he waits for it.
constexpr float kOnTheSlab = 0.35f;      ///< Of its middle, where he rides.
constexpr float kOffTheSlab = 1.7f;
constexpr float kAtRest = 0.25f;    ///< Above its lowest or below its highest: it is there.
constexpr float kLowEnough = 0.6f;  ///< Once he is on his way in, it is no danger below this.
constexpr float kArrived = 0.5f;
constexpr float kOnTheLadder = 0.8f;  ///< From where he stands to climb, within which he climbs.

constexpr float kDiveAhead = 3;         ///< How far ahead he looks for what floats across his way.
constexpr float kSwimmingDepth = 0.5f;  ///< Below the surface, where his body meets it.
constexpr float kSwimmerRadius = 0.35f;
constexpr float kHeadroom = 0.6f;  ///< Between his eyes and the underside of what he dives below.

// In degrees.
constexpr float kClimbingLook = 50;  ///< Up the ladder.
constexpr float kDivingLook = 70;    ///< Down, to go under.
constexpr float kLevelLook = 12;     ///< Down a little, at which he neither rises nor sinks.
constexpr float kSwimWithin = 35;    ///< He swims on while the way is within this of his view.

/// After the first way, how many more ladders and lifts a plan may take to get to the goal.
constexpr int kWaysAfterThis = 2;

// In seconds.
constexpr float kSurveySeconds = 1;
constexpr float kJumpAfter = 0.3f;  ///< At the bank, facing the water.
constexpr float kGiveUpJumping = 4;

float Since(float moment) {
    return std::abs(Clock::Now() - moment);
}

FPSRigidBodyWalker& Walker() {
    return *FPSPlayer::Instance->FPSWalkerComponent;
}

std::optional<Vec3> Ground(Vec3 near, float reach) {
    return Navigation::NearestPoint(near, reach);
}

/// Whether he walks from one place of the mesh to another.
bool Walks(Vec3 from, Vec3 to) {
    return Ground(from, kFooting) && Ground(to, kArrived) && Navigation::FindRoute(from, to).complete;
}

}  // namespace

bool RigCrossing::Busy() {
    const Ref<FPSPlayer> hub = FPSPlayer::Instance;
    return hub && hub->FPSWalkerComponent && (Walker().climbing || Walker().inWater);
}

void RigCrossing::Reset() {
    surveyedAt_ = -kInfinity;
    leg_.reset();
    bank_.reset();
    atBankSince_ = kInfinity;
    aboard_ = diving_ = false;
    underside_ = kInfinity;
}

void RigCrossing::Survey() {
    surveyedAt_ = Clock::Now();
    ways_.clear();
    for (const Ref<Ladder>& ladder : FindAll<Ladder>()) {
        const Object& climb = ladder->object();
        const Ref<Object> frame = climb.parent();
        const Ref<BoxShape> shape = climb.Get<BoxShape>();
        if (!frame || !shape) continue;
        const Vec3 facing = Flat(frame->forward());
        const float height = climb.PointToWorld(kUp * shape->size().y / 2.0f).y - frame->position().y;
        const Vec3 top = frame->position() + facing * kOverTheTop + kUp * height;
        ways_.push_back({.low = frame->position() - facing * kLadderStandOff,
                         .high = Ground(top, kFooting).value_or(top),
                         .facing = facing});
    }
    for (const Ref<MovingElevator>& lift : FindAll<MovingElevator>()) {
        if (!lift->pointB) continue;
        const Vec3 top = lift->pointA;
        ways_.push_back({.low = Ground(lift->pointB->position(), kFooting).value_or(lift->pointB->position()),
                         .high = Ground(top, kLiftFooting).value_or(top),
                         .lift = lift});
    }
    waters_.clear();
    for (const Ref<WaterZone>& water : FindAll<WaterZone>()) {
        if (const Ref<Collider> volume = water->object().Get<Collider>()) waters_.push_back(volume->bounds());
    }
}

const Bounds* RigCrossing::WaterAt(Vec3 point) const {
    for (const Bounds& water : waters_) {
        Bounds reach = water;
        reach.Add(water.min - Vec3{kArrived, 0, kArrived});
        reach.Add(water.max + Vec3{kArrived, kArrived, kArrived});
        if (reach.Contains(point)) return &water;
    }
    return nullptr;
}

std::optional<Vec3> RigCrossing::Bank(Vec3 toward) const {
    const Bounds* water = WaterAt(toward);
    if (!water) return std::nullopt;
    const Vec3 me = Position();
    std::vector<std::pair<float, Vec3>> banks;  // By how far it takes him round.
    for (const Vec3& bank : FindBanks(*water))
        banks.emplace_back(Distance(me, bank) + Distance(bank, toward), bank);
    std::ranges::sort(banks, {}, &std::pair<float, Vec3>::first);
    for (const auto& [detour, bank] : banks) {
        if (Walks(me, bank)) return bank;
    }
    return std::nullopt;
}

bool RigCrossing::Leads(Vec3 from, Vec3 goal, int ways) const {
    if (Distance(from, goal) <= kArrived || Walks(from, goal)) return true;
    if (ways <= 0) return false;
    return std::ranges::any_of(ways_, [&](const Way& way) {
        return (Walks(from, way.low) && Leads(way.high, goal, ways - 1)) ||
               (Walks(from, way.high) && Leads(way.low, goal, ways - 1));
    });
}

std::optional<RigCrossing::Leg> RigCrossing::Plan(Vec3 goal) const {
    const Vec3 me = Position();
    const bool swimming = Walker().inWater;
    if (!swimming && Walks(me, goal)) return std::nullopt;
    for (const Way& way : ways_) {
        for (const auto& [near, far] : {std::pair{way.low, way.high}, std::pair{way.high, way.low}}) {
            // A way to where he can walk already takes him nowhere.
            if ((!swimming && Walks(me, far)) || !Leads(far, goal, kWaysAfterThis)) continue;
            if (!swimming && Walks(me, near)) return Leg{way, near, far, false};
            if (WaterAt(near) && !way.lift) return Leg{way, near, far, true};
        }
    }
    return std::nullopt;
}

bool RigCrossing::Cross(Hands& hands, Vec3 goal, const std::function<void(Vec3)>& walk) {
    const Ref<FPSPlayer> hub = FPSPlayer::Instance;
    if (!hub || !hub->FPSWalkerComponent) return false;
    if (hub != rig_) Reset();
    rig_ = hub;
    if (Since(surveyedAt_) > kSurveySeconds) Survey();
    FPSRigidBodyWalker& walker = Walker();
    const bool underWay = walker.climbing || aboard_;
    if (!underWay) {
        const std::optional<Vec3> from = leg_ ? std::optional(leg_->from) : std::nullopt;
        leg_ = Plan(goal);
        if (!leg_ || !from || Distance(*from, leg_->from) > kArrived) bank_.reset();
    }
    if (!leg_) return false;
    const Leg& leg = *leg_;
    const Way& way = leg.way;
    if (way.lift) {
        if (Ride(hands, leg, walk)) leg_.reset();
        return true;
    }
    if (walker.climbing) {
        Climb(hands, way);
    } else if (walker.inWater) {
        if (Length(Flat(leg.from - Position())) > kOnTheLadder) {
            Swim(hands, leg.from);
        } else {
            Climb(hands, way);
        }
    } else if (!leg.swim) {
        if (Length(Flat(leg.from - Position())) > kArrived) {
            walk(leg.from);
        } else {
            Climb(hands, way);
        }
    } else {
        // Into the water from the bank nearest the way.
        if (!bank_) bank_ = Bank(leg.from);
        if (!bank_) return false;
        // Once there, he makes for the water and jumps, until he is in or it takes too long.
        const bool atBank = std::isfinite(atBankSince_) && Since(atBankSince_) < kGiveUpJumping;
        if (!atBank && Length(Flat(*bank_ - Position())) > 1) {
            atBankSince_ = kInfinity;
            walk(*bank_);
        } else {
            if (!atBank) atBankSince_ = Clock::Now();
            Swim(hands, leg.from);
            if (Since(atBankSince_) > kJumpAfter && walker.grounded) hands.Tap("Jump");
        }
    }
    return true;
}

void RigCrossing::Swim(Hands& hands, Vec3 goal) {
    const Vec3 eye = View().position();
    const Vec3 way = Normalized(Flat(goal - Position()));
    const Bounds* water = Walker().inWater ? WaterAt(Position()) : nullptr;
    if (water && Length(Flat(goal - Position())) > kDiveAhead + kArrived) {
        // Something that floats across the way, or still overhead once he is under it: he dives below it.
        const Vec3 afloat{eye.x, water->max.y - kSwimmingDepth, eye.z};
        const std::optional<Hit> ahead =
            Physics::CastSphere({afloat, way}, kSwimmerRadius, kDiveAhead, kQueriedLayers, Among::Scenery);
        const std::optional<Hit> over =
            eye.y < water->max.y ? Physics::CastSphere({eye, kUp}, kSwimmerRadius, water->max.y - eye.y,
                                                       kQueriedLayers, Among::Scenery)
                                 : std::nullopt;
        if (ahead || over) {
            if (ahead) underside_ = std::min(underside_, ahead->collider->bounds().min.y);
            diving_ = true;
        } else if (diving_ && std::isfinite(underside_)) {
            diving_ = false;  // Past it: he comes up.
            underside_ = kInfinity;
        }
        if (diving_) {
            const float below = underside_ - kHeadroom;
            const float pitch = eye.y > below ? kDivingLook : kLevelLook;
            AimAt(hands, eye + way + kUp * -std::tan(Radians(pitch)));
            hands.Steer({0, 1});
            return;
        }
    }
    diving_ = false;
    underside_ = kInfinity;
    const float miss = AimAt(hands, {goal.x, eye.y, goal.z});
    hands.Steer({0, miss < kSwimWithin ? 1.0f : 0.0f});
}

void RigCrossing::Climb(Hands& hands, const Way& way) {
    const float rise = std::tan(Radians(kClimbingLook));
    AimAt(hands, View().position() + way.facing + kUp * rise);
    // Up, and back in line with the ladder where the wall slides him aside.
    const Vec3 right{way.facing.z, 0, -way.facing.x};
    const float aside = Dot(Flat(Position() - way.low), right);
    hands.Steer({Clamp(-aside * kBackInLine, -1, 1), 1});
}

bool RigCrossing::Ride(Hands& hands, const Leg& leg, const std::function<void(Vec3)>& walk) {
    const MovingElevator& lift = *leg.way.lift;
    const Object& slab = lift.object();
    const bool up = leg.from.y < leg.to.y;
    const float lowest = lift.pointB->position().y, highest = lift.pointA.y;
    const bool atStart = up ? slab.position().y < lowest + kAtRest : slab.position().y > highest - kAtRest;
    const bool atEnd = up ? slab.position().y > highest - kAtRest : slab.position().y < lowest + kAtRest;
    const Vec3 middle = Flat(slab.position());
    const float fromMiddle = Length(Flat(Position()) - middle);
    if (aboard_) {
        if (!atEnd && fromMiddle < kOffTheSlab) {
            hands.Steer({});
            AimAt(hands, {leg.to.x, View().position().y, leg.to.z});
            return false;
        }
        if (fromMiddle < kOffTheSlab) {
            const float miss = AimAt(hands, {leg.to.x, View().position().y, leg.to.z});
            hands.Steer({0, miss < kSwimWithin ? 1.0f : 0.0f});
            return false;
        }
        aboard_ = false;
        return true;
    }
    if (fromMiddle > kClearOfLift + kArrived && Length(Flat(leg.from - Position())) > kClearOfLift) {
        walk(leg.from);
        return false;
    }
    // Beside it until it comes, then into the middle of it.
    const float miss = AimAt(hands, {middle.x, View().position().y, middle.z});
    const bool under = up && slab.position().y < lowest + kLowEnough;
    const bool go = atStart || (under && fromMiddle < kClearOfLift - kArrived);
    hands.Steer({0, go && miss < kSwimWithin ? 1.0f : 0.0f});
    if (fromMiddle < kOnTheSlab) aboard_ = true;
    return false;
}

}  // namespace bw
