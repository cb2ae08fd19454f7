/*
 * Turns the stick into throttle and steering for the player's tank and lets it ram tank parts,
 * while the enemy's version only clears the steering and measures speed. The values set in the
 * physics step are used by TankDrive::OnFrame, which powers the wheels and calls TurnHull.
 */
#include "game/vehicles/tanks/tank_controller.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/common/layers.h"
#include "game/vehicles/enemy_tank_kill.h"
#include "game/vehicles/tanks/tank_turret.h"

namespace bw {
namespace {

constexpr float kRolling = 1.5f;  ///< In km/h.
constexpr float kFullThrottleFromSteer = 0.2f;

constexpr float kRammedPartSeconds = 5;

/// A live enemy tank is wrecked and counted at once; any other tank part falls loose and goes a little later.
void Ram(Object& part) {
    if (part.layer() != Layer::TankPart) return;
    const Ref<Object> tank = EnemyTankOf(part);
    if (tank && KillEnemyTank(*tank)) return;
    if (const Ref<RigidBody> body = part.Get<RigidBody>()) body->SetKinematic(false);
    Destroy(part, kRammedPartSeconds);
}

}  // namespace

void TankController::OnPhysicsStep() {
    // Comes first, because ApplyBrake and the choice of sound below read Speed.
    MeasureSpeed();
    accel = TouchControls::Axis("Vertical");
    steer = TouchControls::Axis("Horizontal");
    if (accel == 0 || steer == 0) {
        accel = steer = 0;
        ApplyBrake();
        if (Forword || Reverse) Speed > kRolling ? BrakeSound() : IdleEngineSound();
    } else if (std::abs(steer) >= kFullThrottleFromSteer) {
        // Steering hard gives full throttle: with steer at 0.3 an accel of 0.4 becomes 1, but with
        // steer at 0.1 it stays 0.4.
        accel = Sign(accel);
    }
}

void TankController::TurnHull() {
    const Object& view = *Get<TankTurret>()->CameraObj;
    // The absolute value keeps the goal ahead of the camera in reverse, so pulling back does not
    // swing the hull round.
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
