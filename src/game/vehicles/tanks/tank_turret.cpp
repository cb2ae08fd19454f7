/*
 * Turns turrets and barrels toward a point in small steps. The player's side takes the point from
 * the screen's middle or a drag, the enemy's from its target once that is near. Both then call
 * AimRotater and AimElevator, which measure how far the point lies along the pivot's own right and
 * up axes and change its local angles. The player's turn speed is chosen anew before each aim.
 */
#include "game/vehicles/tanks/tank_turret.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/vehicles/tanks/audio_handling_script.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/enemy_tank_movement.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_hud.h"

namespace bw {
namespace {

constexpr float kFineStep = 0.2f;
constexpr float kCoarseElevationStep = 0.3f;
constexpr float kPlayerDeadZone = 0.2f;
constexpr float kEnemyDeadZone = 0.1f;
constexpr float kTurningVolume = 0.5f;
constexpr float kOpenSkyDistance = 100;
constexpr float kDragDepth = 45;
constexpr float kEngageRange = 70;

/// Nothing turns while the game is paused.
float StepDegrees(float direction, float turnSpeed) {
    // A direction of 0.2 at a turn speed of 50 and a physics step of 0.02 s gives 0.2 degrees.
    return Clock::FrameTime() > 0 ? Clamp(direction, -1, 1) * turnSpeed * Clock::PhysicsStep() : 0;
}

}  // namespace

bool TurretAim::RotateToward(Vec3 point, float deadZone) {
    // A signed distance along the turret's right axis, not an angle: the dead zone and the
    // threshold of 1 are lengths, so the same angle counts for more on a far point.
    const float side = Dot(point - rotator->position(), rotator->right());
    AimRotateValue = std::abs(side) > 1 ? 1 : kFineStep;
    if (std::abs(side) <= deadZone) return false;
    Rotate(AimRotateValue * Sign(side));
    return true;
}

// There is no dead zone here: the barrel steps on each call, and a point exactly level with it
// lowers it.
void TurretAim::AimElevator(Vec3 point) {
    const float above = Dot(point - elevator->position(), elevator->up());
    ElvRotateValue = std::abs(above) > 1 ? kCoarseElevationStep : kFineStep;
    Elevate(above > 0 ? ElvRotateValue : -ElvRotateValue);
}

void TurretAim::Elevate(float direction) {
    Vec3 angles = elevator->localEuler();
    // A smaller x raises the barrel, so the limits are negated and change places: elevations from
    // -5 to 20 keep x between -20 and 5.
    angles.x = Clamp(WrapAngle(angles.x - StepDegrees(direction, turnSpeed)), -maxElevation, -minElevation);
    elevator->SetLocalEuler(angles);
}

void TurretAim::Rotate(float direction) {
    Vec3 angles = rotator->localEuler();
    angles.y = WrapAngle(angles.y + StepDegrees(direction, turnSpeed));
    if (minRotation != 0 || maxRotation != 0) angles.y = Clamp(angles.y, minRotation, maxRotation);
    rotator->SetLocalEuler(angles);
}

void TankTurret::OnLateFrame() {
    // This overwrites `turnSpeed` each frame, so a lasting change must go to the default or the
    // aiming speed.
    turnSpeed = TankButtonHandler::IsAiming() ? AimTurnSpeed : DefaultTurnSpeed;
    ClickMovement ? CameraTarget() : AimByDrag();
}

void TankTurret::CameraTarget() {
    const auto hit =
        Physics::CastRay(CameraObj->Get<Camera>()->ScreenRay(Display::Size() / 2), kInfinity, CameraRay);
    Target->SetPosition(hit ? hit->point : tankCamera->position() + tankCamera->forward() * kOpenSkyDistance);
    const Vec3 point = Target->position();
    AimRotater(point);
    AimElevator(point);
}

void TankTurret::AimByDrag() {
    const Vec3 drag{TouchControls::Axis("Mouse X"), TouchControls::Axis("Mouse Y"), kDragDepth};
    const Vec3 point = CameraObj->Get<Camera>()->FromScreen(drag);
    const auto hit = Physics::CastRay({elevator->position(), elevator->forward()}, kInfinity, ~TargetMask);
    Target->SetPosition(hit ? hit->point : point);
    AimRotater(point);
    AimElevator(point);
}

void TankTurret::AimRotater(Vec3 point) {
    const bool turned = RotateToward(point, kPlayerDeadZone);
    const Ref<SoundSource> whine = Get<AudioHandlingScript>()->Turret;
    // While the turret turns in the gunsight's view the volume is left as it was; once it stops,
    // the sound is muted in either view.
    if (whine && !(turned && TankButtonHandler::IsAiming())) whine->volume = turned ? kTurningVolume : 0;
}

void EnemyTankTurret::AimRotater(Vec3 point) {
    RotateToward(point, kEnemyDeadZone);
}

void EnemyTankTurret::OnFrame() {
    if (!Target) return;
    const bool near = Distance(object().position(), Target->position()) < kEngageRange;
    // This comes before the range check, so that a target moving out of range also releases the
    // tank.
    if (StopWhenEnemySpotted) SetHalted(near);
    if (!near) return;
    if (const auto hit = Physics::CastRay({elevator->position(), elevator->forward()})) {
        Get<EnemyFireScript>()->Fire = hit->bodyObject().layer() == Layer::PlayerSide;
    }
    AimRotater(Target->position());
    AimElevator(Target->position());
}

void EnemyTankTurret::SetHalted(bool halted) {
    if (const Ref<EnemyTankMovement> movement = Get<EnemyTankMovement>()) movement->SetEnabled(!halted);
    const Ref<EnemyTankController> drive = Get<EnemyTankController>();
    // Halting leaves the drive enabled and takes away its throttle; the movement is switched off
    // first. Release enables both but sets no throttle itself.
    if (drive && halted) drive->accel = 0;
    if (drive && !halted) drive->SetEnabled(true);
}

}  // namespace bw
