#include "pilot/rig/rig_fighter.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "pilot/perception.h"
#include "pilot/reflexes.h"
#include "pilot/rig/rig_sight.h"

namespace bw {
namespace {

// In metres.
constexpr float kSightRange = 30;   ///< Farther off, the rig's guns scatter too much to be worth the rounds.
constexpr float kDrumReach = 0.6f;  ///< Of a drum's blast radius: a soldier nearer than that is caught.
constexpr float kClearOfDrum = 2.5f;  ///< Beyond its radius, where he may set one off.
constexpr float kDrumRange = 24;      ///< Beyond this a drum takes too many rounds.
constexpr float kTankerBerth = 6;     ///< The chain's point for a tanker lies within this of the tanker.
constexpr float kMineBerth = 2.2f;    ///< How far to the side a mine on the way is passed.
constexpr float kMineLookAhead = 7;
constexpr float kAimHeight = 1.5f;  ///< Of his view while walking, over the ground ahead.
constexpr float kWalkLookAhead = 12;
constexpr float kHeadShotRange = 14;
constexpr float kBurstBeyond = 12;
constexpr float kScatterReach = 8;  ///< Beyond this a scatter-gun's pellets spread too wide.

// In degrees.
constexpr float kDragPerAxis = 25;  ///< The miss that one whole axis of the look pad takes back.
constexpr float kWalkWithin = 35;   ///< He walks while the way is within this of his view; else he turns.
constexpr float kLeastSteadiness = 0.7f;
constexpr float kMostSteadiness = 3;

// In seconds.
constexpr float kSurveySeconds = 0.3f;
constexpr float kGiveUpAfter = 8;
constexpr float kShunFor = 3;
constexpr float kSwitchSeconds = 1.5f;
constexpr float kSlowAfterFight = 1.2f;

float Since(float moment) {
    return std::abs(Clock::Now() - moment);
}

WeaponBehavior* Weapon() {
    const Ref<PlayerWeapons> inventory = PlayerWeapons::Instance;
    return inventory ? inventory->CurrentWeaponBehaviorComponent.get() : nullptr;
}

/// The weapon's reload runs; its sights know.
bool Reloading() {
    const Ref<Ironsights> sights = FindFirst<Ironsights>();
    return sights && sights->reloading;
}

LayerMask ShotMask() {
    const WeaponBehavior* weapon = Weapon();
    return weapon ? weapon->bulletMask : kQueriedLayers;
}

/// Whether a shot from `from` toward `point` strikes `target` first.
bool Strikes(Vec3 from, Vec3 point, const Object& target) {
    const std::optional<Hit> hit =
        Physics::CastLine(from, point + Normalized(point - from) * 0.5f, ShotMask());
    return hit && hit->object && hit->object->IsWithin(target);
}

bool Alive(const Object& soldier) {
    const Ref<CharacterDamage> health = soldier.Get<CharacterDamage>();
    return soldier.activeInScene() && health && health->hitPoints > 0;
}

/// The middle of the part of him that shows: near at hand the one that a hit hurts most, else the largest.
std::optional<Vec3> VisiblePart(const Object& soldier, Vec3 eye) {
    const bool near = Distance(soldier.position(), eye) < kHeadShotRange;
    std::vector<std::pair<float, Vec3>> parts;  // By weight: the multiplier, or the volume.
    for (const Ref<LocationDamage>& part : soldier.GetAllInTree<LocationDamage>()) {
        const Ref<Collider> shape = part->object().Get<Collider>();
        if (!shape) continue;
        const Bounds bounds = shape->bounds();
        const Vec3 size = bounds.size();
        parts.emplace_back(near ? part->damageMultiplier : size.x * size.y * size.z, bounds.center());
    }
    std::ranges::sort(parts, std::greater{}, &std::pair<float, Vec3>::first);
    for (const auto& [weight, centre] : parts) {
        if (Strikes(eye, centre, soldier)) return centre;
    }
    return std::nullopt;
}

}  // namespace

namespace rig {

Object& View() {
    return CameraControl::Main()->object();
}

Vec3 Position() {
    return FPSPlayer::Instance->object().position();
}

float AimAt(Hands& hands, Vec3 point) {
    const Object& view = View();
    const Vec3 way = point - view.position();
    const Vec3 look = view.forward();
    const float yaw = Degrees(std::atan2(look.x, look.z));
    const float pitch = -Degrees(std::asin(Clamp(look.y, -1, 1)));
    const float turn = WrapAngle(Degrees(std::atan2(way.x, way.z)) - yaw);
    const float tilt = -Degrees(std::atan2(way.y, Length(Flat(way)))) - pitch;
    // The view turns by the drag times the time scale.
    const float drag = kDragPerAxis * std::max(Clock::Scale(), 0.1f);
    const float most = Reflexes::Current().FastestTurn(kInfinity) * Clock::RealFrameTime() / drag;
    const float reach = std::min(1.0f, most);
    hands.Look({Clamp(turn / drag, -reach, reach), Clamp(-tilt / drag, -reach, reach)});
    return std::hypot(turn, tilt);
}

}  // namespace rig

using rig::AimAt;
using rig::Position;
using rig::View;

bool RigFighter::Play(Hands& hands) {
    if (!FPSPlayer::Instance || !CameraControl::Main() || !hands.Find("Fire")) return false;
    if (FPSPlayer::Instance->hitPoints <= 0) return true;
    if (Since(surveyedAt_) > kSurveySeconds) Survey();

    // On a ladder or in the water his gun is no use.
    const std::optional<Mark> mark = RigCrossing::Busy() ? std::nullopt : ChooseMark();
    if (mark) {
        Engage(*mark);
    } else if (engaged_) {
        engaged_ = nullptr;
    }
    if (mark) SuitRange(hands, *mark);
    KeepLoaded(hands, mark.has_value());
    SlowTime(hands, mark.has_value());
    if (mark) {
        Shoot(hands, *mark);
    } else {
        fireFrames_ = 0;
        Travel(hands);
    }
    return true;
}

void RigFighter::Survey() {
    surveyedAt_ = Clock::Now();
    foes_.clear();
    for (const Ref<AIR>& brain : FindAll<AIR>()) {
        if (brain->factionNum != Faction::kPlayers && Alive(brain->object()))
            foes_.push_back(&brain->object());
    }
    drums_.clear();
    for (const Ref<ExplosiveObject>& drum : FindAll<ExplosiveObject>()) {
        if (!drum->detonated && drum->hitPoints > 0) drums_.push_back(&drum->object());
    }
    mines_.clear();
    for (const Ref<MineExplosion>& mine : FindAll<MineExplosion>()) {
        if (!mine->isRadiusCollider && !mine->detonated) mines_.push_back(&mine->object());
    }
}

std::optional<RigFighter::Mark> RigFighter::ChooseMark() const {
    if (auto drum = DrumAmongFoes()) return drum;
    if (auto foe = NearestFoe()) return foe;
    return DrumByTanker();
}

/// A drum to set off, from where he stands, whose blast reaches the tanker that the chain wants wrecked.
bool RigFighter::CanSetOff(const Object& drum, const ExplosiveObject& blast, Vec3 eye, Vec3& middle) const {
    if (!drum.activeInScene() || blast.detonated || !Perception::Current().MayEngage(drum)) return false;
    const float distance = Distance(drum.position(), Position());
    if (distance < blast.radius + kClearOfDrum || distance > kDrumRange) return false;
    const Ref<Collider> shape = drum.GetInTree<Collider>();
    middle = shape ? shape->bounds().center() : drum.position() + kUp * 0.5f;
    return Strikes(eye, middle, drum);
}

std::optional<RigFighter::Mark> RigFighter::DrumByTanker() const {
    const Ref<PointsCollection> chain = FindFirst<PointsCollection>();
    const Ref<Object> point = chain ? chain->current() : nullptr;
    if (!point) return std::nullopt;
    Ref<ModelDestroy> tanker;
    for (const Ref<ModelDestroy>& model : FindAll<ModelDestroy>()) {
        if (model->Tanker && Distance(model->object().position(), point->position()) < kTankerBerth)
            tanker = model;
    }
    if (!tanker) return std::nullopt;
    const Vec3 eye = View().position(), target = tanker->object().position();
    for (const Ref<Object>& drum : drums_) {
        const Ref<ExplosiveObject> blast = drum ? drum->Get<ExplosiveObject>() : nullptr;
        Vec3 middle;
        if (blast && Distance(drum->position(), target) < blast->radius * kDrumReach &&
            CanSetOff(*drum, *blast, eye, middle))
            return Mark{drum, middle};
    }
    return std::nullopt;
}

std::optional<RigFighter::Mark> RigFighter::DrumAmongFoes() const {
    const Vec3 eye = View().position();
    for (const Ref<Object>& drum : drums_) {
        const Ref<ExplosiveObject> blast = drum ? drum->Get<ExplosiveObject>() : nullptr;
        if (!blast) continue;
        const bool caught = std::ranges::any_of(foes_, [&](const Ref<Object>& foe) {
            return foe && Alive(*foe) && Perception::Current().Knows(*foe) &&
                   Distance(foe->position(), drum->position()) < blast->radius * kDrumReach;
        });
        Vec3 middle;
        if (caught && CanSetOff(*drum, *blast, eye, middle)) return Mark{drum, middle};
    }
    return std::nullopt;
}

std::optional<RigFighter::Mark> RigFighter::NearestFoe() const {
    const Vec3 eye = View().position();
    std::optional<Mark> best;
    float bestDistance = kSightRange;
    for (const Ref<Object>& foe : foes_) {
        if (!foe || !Alive(*foe) || (foe == shunned_ && Since(shunnedAt_) < kShunFor)) continue;
        if (!Perception::Current().MayEngage(*foe)) continue;
        // The one he is at already comes first among those about as near.
        const float distance = Distance(foe->position(), Position()) - (foe == engaged_ ? 5.0f : 0.0f);
        if (distance >= bestDistance) continue;
        if (const std::optional<Vec3> part = VisiblePart(*foe, eye)) {
            best = Mark{foe, *part};
            bestDistance = distance;
        }
    }
    return best;
}

void RigFighter::Engage(const Mark& mark) {
    if (engaged_ != mark.object) {
        engaged_ = mark.object;
        engagedAt_ = Clock::Now();
    } else if (Since(engagedAt_) > kGiveUpAfter) {
        shunned_ = mark.object;
        shunnedAt_ = Clock::Now();
        engaged_ = nullptr;
    }
}

void RigFighter::Shoot(Hands& hands, const Mark& mark) {
    const Vec3 eye = View().position();
    const float miss =
        AimAt(hands, mark.object ? Reflexes::Current().Settle(*mark.object, mark.point, eye) : mark.point);
    // A wider mark nearer at hand: the miss that still strikes it.
    const float steadiness =
        Clamp(Degrees(std::atan2(0.3f, Distance(eye, mark.point))), kLeastSteadiness, kMostSteadiness);
    const bool onIt = miss < steadiness && mark.object &&
                      Strikes(eye, eye + View().forward() * Distance(eye, mark.point), *mark.object);
    const WeaponBehavior* weapon = Weapon();
    if (!onIt || !weapon || Reloading() || weapon->bulletsLeft <= 0) {
        fireFrames_ = 0;
        Reflexes::Current().MayFire(false);
        return;
    }
    // A single-shot gun wants the finger lifted between shots; far off, an automatic one fires in bursts
    // that let the view settle.
    ++fireFrames_;
    const bool lift = weapon->semiAuto ? fireFrames_ % 3 == 0
                                       : Distance(eye, mark.point) > kBurstBeyond && fireFrames_ % 8 >= 5;
    if (Reflexes::Current().MayFire(!lift)) hands.Hold("Fire");
}

void RigFighter::SlowTime(Hands& hands, bool fighting) {
    if (Perception::Current().PlaysAsAPerson()) return;
    if (fighting) markedAt_ = Clock::Now();
    // Slowed time for each fight, as a player would use it, until nothing is left to shoot for a moment.
    const bool wanted = fighting || Since(markedAt_) < kSlowAfterFight;
    const FPSPlayer& hub = *FPSPlayer::Instance;
    if (hub.allowBulletTime && hub.bulletTimeActive != wanted) hands.Tap("Bullet Time");
}

void RigFighter::SuitRange(Hands& hands, const Mark& mark) {
    const WeaponBehavior* weapon = Weapon();
    if (!weapon || weapon->projectileCount <= 1 || Reloading() || Since(switchedAt_) <= kSwitchSeconds)
        return;
    if (Distance(View().position(), mark.point) <= kScatterReach) return;
    switchedAt_ = Clock::Now();
    hands.Tap("Select Next Weapon");
}

void RigFighter::KeepLoaded(Hands& hands, bool fighting) {
    WeaponBehavior* weapon = Weapon();
    if (!weapon || Reloading()) return;
    const bool empty = weapon->doReload ? weapon->bulletsLeft <= 0 : weapon->ammo <= 0;
    if (empty && weapon->ammo <= 0 && Since(switchedAt_) > kSwitchSeconds) {
        switchedAt_ = Clock::Now();
        hands.Tap("Select Next Weapon");
        return;
    }
    const bool topUp = !fighting && weapon->bulletsLeft < weapon->bulletsPerClip;
    if (weapon->doReload && weapon->ammo > 0 && (empty || topUp)) hands.Tap("Reload");
}

void RigFighter::Travel(Hands& hands) {
    const Ref<PointsCollection> chain = FindFirst<PointsCollection>();
    const Ref<Object> point = chain ? chain->current() : nullptr;
    std::optional<Vec3> goal;
    if (point && point->activeInScene()) {
        goal = point->position();
    } else {
        // No point to go to: after the nearest foe that is left.
        float nearest = kInfinity;
        for (const Ref<Object>& foe : foes_) {
            if (foe && Alive(*foe) && Perception::Current().Knows(*foe) &&
                Distance(foe->position(), Position()) < nearest) {
                nearest = Distance(foe->position(), Position());
                goal = foe->position();
            }
        }
    }
    if (!goal) return;
    if (crossing_.Cross(hands, *goal, [&](Vec3 place) { WalkTo(hands, place); })) return;
    WalkTo(hands, *goal);
}

void RigFighter::WalkTo(Hands& hands, Vec3 goal) {
    const Vec3 from = Position();
    const Vec3 next = wayfinder_.NextPoint(from, goal);
    const Vec3 way = StepRoundMines(from, Normalized(Flat(next - from)));
    const Vec3 ahead = View().position() + way * kWalkLookAhead;
    const float miss = AimAt(hands, {ahead.x, from.y + kAimHeight, ahead.z});
    hands.Steer({0, miss < kWalkWithin ? 1.0f : 0.0f});
}

Vec3 RigFighter::StepRoundMines(Vec3 from, Vec3 way) const {
    Vec3 turned = way;
    for (const Ref<Object>& mine : mines_) {
        if (!mine || !mine->activeInScene()) continue;
        const Vec3 offset = Flat(mine->position() - from);
        const float along = Dot(offset, way);
        if (along < -1 || along > kMineLookAhead) continue;
        Vec3 side = offset - way * along;
        const float apart = Length(side);
        if (apart > kMineBerth) continue;
        // Dead ahead, he passes it on his right.
        if (apart < 0.05f) side = Vec3{way.z, 0, -way.x} * -1.0f;
        const float urgency =
            (kMineBerth - apart) / kMineBerth * (1 - std::max(along, 0.0f) / kMineLookAhead);
        turned -= Normalized(side) * urgency * 2.0f;
    }
    return Length(turned) > 0.01f ? Normalized(turned) : way;
}

}  // namespace bw
