#include "pilot/vehicles/tank_commander.h"

#include "content/missions/objectives/chain_helpers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "game/vehicles/pellam_camera.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_hud.h"
#include "game/vehicles/tanks/tanks_manager.h"
#include "pilot/perception.h"
#include "pilot/reflexes.h"

namespace bw {
namespace {

/// The enemy's turrets wake within 70 m. He fires from beyond that, and closes in until he is in range.
constexpr float kKeepOff = 78;
constexpr float kCloseIn = 105;
/// A depot does not fight back: he drives up to it.
constexpr float kDepotRange = 55;
constexpr float kFastestSwing = 240;  ///< Degrees a second, as a thumb drags.
constexpr float kGain = 0.5f;
/// A thumb is never quite straight, and the drive brakes while either axis is exactly 0.
constexpr float kThumbDrift = 0.03f;
/// A hull that has gone no farther than this in so many seconds is caught on something, and backs out, or
/// drives on if it was backing, turning as it goes.
constexpr float kStuckWithin = 1.5f;
constexpr float kStuckSeconds = 3;
constexpr float kUnstickSeconds = 2.5f;
constexpr float kUnstickTurn = 0.6f;
/// Shells that burst on something short of a depot, a crate before the barrel or the edge of a wall: after so
/// many from one place at one that still stands, he drives on toward it, as a gunner who sees his shells fall
/// short does. A depot does not move, so nothing else makes him miss it; a tank that he misses may have
/// moved on, and he keeps his place.
constexpr int kShotsBeforeMoving = 3;
/// Where the gunner looks out, above the hull.
constexpr float kEyeHeight = 2.2f;

Object& Tank() {
    return *TanksManager::Instance->PlayerTank;
}

Ref<Object> NearestEnemy() {
    Ref<Object> nearest;
    for (const Ref<EnemyTankController>& enemy : FindAll<EnemyTankController>()) {
        Object& tank = enemy->object();
        if (tank.layer() == Layer::Sensor || !Perception::Current().Knows(tank)) continue;
        if (!nearest ||
            Distance(tank.position(), Tank().position()) < Distance(nearest->position(), Tank().position())) {
            nearest = tank;
        }
    }
    return nearest;
}

/// The depot of the chain's step in hand, if that is one and it stands.
Ref<Object> DepotInTurn() {
    for (const Ref<Demolition>& step : FindAll<Demolition>()) {
        if (step->model && step->model->object().activeInScene()) return step->model->object();
    }
    return nullptr;
}

/// The point of the chain that he must drive into, once it shows.
Ref<Object> PointToReach() {
    for (const Ref<PointCollision>& point : FindAll<PointCollision>()) {
        if (point->object().activeInScene() && point->Get<Collider>()) return point->object();
    }
    return nullptr;
}

/// Drags the orbit so that the middle of the view falls on `point`. The view's ray passes through the point
/// its height above the tank, whatever the angles.
void AimAt(Hands& hands, Vec3 point) {
    const PellamCamera& orbit = *PellamCamera::Instance;
    const Vec3 pivot = Tank().position() + orbit.object().up() * orbit.heightOffset;
    const Vec3 wanted = ToEuler(LookAlong(point - pivot));
    const Vec2 miss{WrapAngle(wanted.y - orbit.x), WrapAngle(orbit.y - wanted.x)};
    const float most = Reflexes::Current().FastestTurn(kFastestSwing) * Clock::RealFrameTime();
    hands.Look(glm::clamp(miss * kGain, -most, most));
}

bool BarrelOn(const Object& enemy) {
    const Object& muzzle = *FireScript::Instance->bulletSpawnPosition;
    const auto hit =
        Physics::CastRay({muzzle.position(), muzzle.forward()}, kInfinity,
                         LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::PlayerModel}));
    return hit && hit->object->IsWithin(enemy);
}

/// A point of the enemy that the gunner can see from the turret: its hull, its turret or either end. A
/// wall with gaps may hide the middle of a tank whose gun has him in sight.
std::optional<Vec3> SightOn(const Object& enemy) {
    const Vec3 eye = Tank().position() + kUp * kEyeHeight;
    const Vec3 across = Normalized(Cross(kUp, Flat(enemy.position() - eye)));
    for (const Vec3& offset :
         {kUp * 1.4f, kUp * 2.2f, kUp * 1.2f + across * 1.4f, kUp * 1.2f - across * 1.4f}) {
        const Vec3 point = enemy.position() + offset;
        const auto hit =
            Physics::CastRay({eye, point - eye}, Distance(eye, point) + 2,
                             LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::PlayerModel}));
        if (!hit || hit->object->IsWithin(enemy)) return point;
    }
    return std::nullopt;
}

/// Whether the hull can drive straight on toward `goal` for a while without meeting anything. The way over
/// the navigation mesh is a walker's, and hugs corners that a tank cannot take.
bool ClearRun(Vec3 goal) {
    constexpr float kLookAhead = 30;
    constexpr float kHalfWidth = 1.8f;
    const Vec3 way = Flat(goal - Tank().position());
    const float length = std::min(Length(way), kLookAhead);
    const Vec3 across = Normalized(Cross(kUp, way)) * kHalfWidth;
    // Low enough for sandbags and high enough for the body of a wagon above its wheels.
    for (const float height : {0.7f, 1.6f}) {
        for (const Vec3& side : {Vec3{}, across, -across}) {
            if (Physics::CastRay({Tank().position() + kUp * height + side, way}, length,
                                 LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::PlayerModel})))
                return false;
        }
    }
    return true;
}

bool Loaded() {
    return !FireScript::Instance->coolingdown && CooldownImage::Instance->cooldownimage->fill() == 0;
}

}  // namespace

bool TankCommander::Play(Hands& hands) {
    if (!TanksManager::Instance || !TanksManager::Instance->PlayerTank || !hands.Find("Stick")) return false;
    Ref<Object> enemy = NearestEnemy();
    const bool fights = static_cast<bool>(enemy);
    if (!enemy) enemy = DepotInTurn();
    if (!enemy) {
        if (const Ref<Object> point = PointToReach()) {
            AimAt(hands, point->position() + kUp * 1.4f);
            Drive(hands, point->position(), false);
        }
        return true;
    }

    const bool engages = !fights || Perception::Current().MayEngage(*enemy);
    const std::optional<Vec3> seen = engages ? SightOn(*enemy) : std::nullopt;
    const Vec3 eye = Tank().position() + kUp * kEyeHeight;
    AimAt(hands, Reflexes::Current().Settle(*enemy, seen.value_or(enemy->position() + kUp * 1.4f), eye));
    const float range = Distance(Flat(enemy->position()), Flat(Tank().position()));
    // A gun that a wreck or a wall in front of it blocks drives on, however near, until it bears.
    const bool bears = seen && BarrelOn(*enemy);
    if (fights && bears && range < kKeepOff) {
        Drive(hands, enemy->position(), true);
    } else if (!bears || range > (fights ? kCloseIn : kDepotRange) || (!fights && FallingShort(*enemy))) {
        Drive(hands, enemy->position(), false);
    } else {
        anchoredAt_ = Clock::Now();  // Holding still on purpose.
    }
    if (Loaded() && bears) {
        hands.Tap("Fire");
        ++shotsHere_;
    }
    return true;
}

bool TankCommander::FallingShort(Object& mark) {
    if (&mark != shotAt_.get() || Distance(Flat(Tank().position()), Flat(shotsFrom_)) > kStuckWithin) {
        shotAt_ = mark;
        shotsFrom_ = Tank().position();
        shotsHere_ = 0;
    }
    return shotsHere_ >= kShotsBeforeMoving;
}

/// Pushes the stick, in the view's frame, toward the next point of the way there; backing off keeps the
/// hull facing the enemy.
void TankCommander::Drive(Hands& hands, Vec3 goal, bool backOff) {
    if (Stuck()) {
        unstickUntil_ = Clock::Now() + kUnstickSeconds;
        unstickPush_ = -lastPush_;
    }
    if (Clock::Now() < unstickUntil_) return hands.Steer({kUnstickTurn, unstickPush_});
    const Object& view = PellamCamera::Instance->object();
    const Vec3 next = backOff || ClearRun(goal) ? goal : wayfinder_.NextPoint(Tank().position(), goal);
    const Vec3 way = Inverse(LookAlong(Flat(view.forward()))) * Normalized(Flat(next - Tank().position()));
    Vec2 stick = backOff ? Vec2{kThumbDrift, -1} : Vec2{way.x, way.z};
    if (std::abs(stick.x) < kThumbDrift) stick.x = kThumbDrift;
    if (std::abs(stick.y) < kThumbDrift) stick.y = kThumbDrift;
    lastPush_ = Sign(stick.y);
    hands.Steer(stick);
}

bool TankCommander::Stuck() {
    const float now = Clock::Now();
    if (now < unstickUntil_ || Distance(Flat(Tank().position()), Flat(anchor_)) > kStuckWithin) {
        anchor_ = Tank().position();
        anchoredAt_ = now;
        return false;
    }
    return now - anchoredAt_ > kStuckSeconds;
}

}  // namespace bw
