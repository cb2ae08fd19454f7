/*
 * Turns a gun's mount toward a world point, or back to its rest pose, by a limited angle at a
 * time. TurretTester hands each mount a point and an idle flag every frame, and the mount acts on
 * them in the frame or in the physics step, as runRotationsInFixed chooses. The base turns before
 * the barrels, whose pitch is measured in the base's space.
 */
#include "game/vehicles/mounted_gun/turret_rotation.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/vehicles/mounted_gun/turret_rotation.h"

namespace bw {
namespace {

constexpr float kFirstAimDistance = 100;
constexpr float kAimDistance = 200;
/// The gunner follows the base a little more slowly.
constexpr float kGunnerLag = 1.1f;

/// The rotation that looks along `direction`, but no farther than `limit` from forward.
Quat LookWithin(Vec3 direction, float limit) {
    return TurnToward(Quat{}, LookAlong(direction), limit);
}

/// Returns whether it has arrived.
bool TurnLocally(Object& object, Quat goal, float rate) {
    // At a rate of 30 and a frame of 0.02 s, the object turns by at most 0.6 degrees.
    object.SetLocalRotation(TurnToward(object.localRotation(), goal, rate * Clock::FrameTime()));
    return Angle(object.localRotation(), goal) == 0;
}

}  // namespace

void TurretRotation::SetAimpoint(Vec3 position) {
    aimPoint = position;
    aiming = true;
}

void TurretRotation::SetIdle(bool idle) {
    aiming = !idle;
    // Waking clears the flag, so that the next rest makes the trip home again. Resting leaves it
    // alone, so a mount already home is not turned any more.
    if (aiming) atRest = false;
}

void TurretRotation::AutoPopulateBaseAndBarrels() {
    if (awake_)
        return Log::Warning(object().name(),
                            ": Turret cannot auto-populate transforms while game is playing.");
    turretBase = object().FindChild("Base");
    if (turretBase) turretBarrels = turretBase->FindChild("Barrels");
}

void TurretRotation::ClearTransforms() {
    if (awake_)
        return Log::Warning(object().name(), ": Turret cannot clear transforms while game is playing.");
    turretBase = turretBarrels = nullptr;
}

void TurretRotation::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    // A point given before the start is kept, because SetAimpoint has already set `aiming`.
    if (!aiming && camera) aimPoint = object().PointToWorld(camera->object().forward() * kFirstAimDistance);
}

void TurretRotation::OnFrame() {
    if (!runRotationsInFixed) RotateTurret();
}

void TurretRotation::OnPhysicsStep() {
    if (runRotationsInFixed) RotateTurret();
}

void TurretRotation::RotateTurret() {
    if (aiming) {
        RotateBase();
        RotateBarrels();
    } else if (!atRest) {
        atRest = RotateToIdle();
    }
}

void TurretRotation::RotateBase() {
    if (!turretBase) return;
    const Vec3 way = Flat(object().PointToLocal(aimPoint));
    // The sign of the local x picks the limit: with 60 on the right, a point 80 degrees to the
    // right stops the base at 60.
    const Quat goal =
        limitTraverse ? LookWithin(way, way.x >= 0 ? rightTraverse : leftTraverse) : LookAlong(way);
    TurnLocally(*turretBase, goal, turnRate);
    TurnLocally(*Player, goal, turnRate / kGunnerLag);
}

void TurretRotation::RotateBarrels() {
    if (!turretBase || !turretBarrels) return;
    const Vec3 way = turretBase->PointToLocal(aimPoint);
    // As a pitch, so that a point behind the base never turns the barrels round.
    const float pitch = Clamp(Degrees(std::atan2(way.y, way.z)), -depression, elevation);
    // A positive pitch here means up, but the rotation about x takes it negated: a point 10 up and
    // 10 ahead gives 45 and is applied as -45.
    TurnLocally(*turretBarrels, FromEuler(-pitch, 0, 0), 2 * turnRate);
}

bool TurretRotation::RotateToIdle() {
    const bool baseHome = !turretBase || TurnLocally(*turretBase, {}, turnRate);
    // Called on a line of its own, and not inside the `&&`, so the barrels move while the base is
    // still on its way.
    const bool barrelsHome = !turretBarrels || TurnLocally(*turretBarrels, {}, 2 * turnRate);
    return baseHome && barrelsHome;
}

void TurretTester::OnFrame() {
    if (Input::Pressed(Key::E)) turretsIdle = !turretsIdle;
    targetPos = object().position() + object().forward() * kAimDistance;
    for (const Ref<TurretRotation>& mount : turret) {
        // SetAimpoint also sets `aiming`, so SetIdle must follow it; in the other order a resting
        // mount would wake every frame.
        mount->SetAimpoint(targetTransform ? targetTransform->position() : targetPos);
        mount->SetIdle(turretsIdle);
    }
}

}  // namespace bw
