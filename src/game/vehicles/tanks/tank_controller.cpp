#include "game/vehicles/tanks/tank_controller.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "game/common/layers.h"
#include "game/vehicles/enemy_tank_kill.h"
#include "game/vehicles/tanks/tank_turret.h"

namespace bw {
namespace {

constexpr float kRolling = 1.5f;  ///< In km/h.
constexpr float kFullThrottleFromSteer = 0.2f;

void Ram(const Object& part) {
    if (part.layer() == Layer::TankPart && part.parent()) KillEnemyTank(*part.parent());
}

}  // namespace

void TankController::OnPhysicsStep() {
    MeasureSpeed();
    accel = TouchControls::Axis("Vertical");
    steer = TouchControls::Axis("Horizontal");
    if (accel == 0 || steer == 0) {
        accel = steer = 0;
        ApplyBrake();
        if (Forword || Reverse) Speed > kRolling ? BrakeSound() : IdleEngineSound();
    } else if (std::abs(steer) >= kFullThrottleFromSteer) {
        accel = Sign(accel);
    }
}

void TankController::TurnHull() {
    const Object& view = *Get<TankTurret>()->CameraObj;
    HandleRotation(view.right() * steer, view.forward() * std::abs(accel));
}

void TankController::OnTriggerEnter(Collider& other) {
    Ram(other.object());
}

void TankController::OnContactBegin(const Contact& contact) {
    Ram(contact.other.object());
}

void EnemyTankController::OnPhysicsStep() {
    steer = 0;
    MeasureSpeed();
}

}  // namespace bw
