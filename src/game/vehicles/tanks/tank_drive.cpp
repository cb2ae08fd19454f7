/*
 * Moves a tank by its wheels from `accel` and `steer`, which the derived classes or their helpers
 * set. Each frame it powers or brakes the wheels, fits the shown wheels, bones and track textures
 * to them, and only then ramps the torque, which takes effect a frame later. Forword and Reverse
 * remember the direction of travel, and Brake keeps the motor off until a change of direction is
 * complete.
 */
#include "game/vehicles/tanks/tank_drive.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "game/vehicles/tanks/audio_handling_script.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_turret.h"

namespace bw {
namespace {

constexpr float kStandstill = 1;  ///< In km/h.
constexpr float kTorqueMemory = 1;
constexpr float kHullTurnRate = 0.5f;
constexpr float kAimTorque = 2;

constexpr std::pair<std::string_view, TankDrive::WheelLift> kModels[] = {
    {"Tank", {-0.3f, 0.6f, -0.8f, 0.03f}},
    {"RussianTank", {-0.7f, -0.3f, -0.25f, 0.04f}},
    {"RussianTank2", {-0.8f, -0.4f, -0.35f, 0.03f}},
    {"AmericanTank", {-2.32f, -2.1f, -0.21f, 0.01f}},
    {"AmericanTank2", {-0.18f, 0.05f, -0.25f, -0.02f}},
};

}  // namespace

const TankDrive::WheelLift* TankDrive::LiftOfModel(std::string_view model) {
    for (const auto& [name, lift] : kModels) {
        if (name == model) return &lift;
    }
    return nullptr;
}

std::string_view TankDrive::modelOfTag() const {
    const std::string_view tag = object().tag();
    // With the prefix "Enemy", the tag "EnemyRussianTank" gives "RussianTank". A tag without the
    // prefix gives no model.
    return tag.starts_with(tagPrefix()) ? tag.substr(tagPrefix().size()) : std::string_view{};
}

std::string_view TankDrive::model() const {
    return object().name() == "Tank" ? "Tank" : modelOfTag();
}

void TankDrive::OnStart() {
    rigid = Get<RigidBody>();
    rigid->SetLocalMassCenter(COM->localPosition());
    const auto store = [this](const auto& colliders, const auto& shown, const auto& bones) {
        for (size_t i = 0; i < colliders.size(); ++i) {
            // Each collider needs a shown wheel and a bone at the same index, or at() throws. The
            // position at the start is kept as the height from which a wheel off the ground hangs.
            wheels.push_back({shown.at(i), colliders[i], bones.at(i), shown[i]->localPosition()});
        }
    };
    store(LeftChainCollider, LeftChainWheel, leftTrackBones);
    // On a model without an entry in kModels the right wheels are not animated, though CarMove
    // still powers them, since it walks the colliders.
    if (LiftOfModel(model())) store(rightChainCollider, RightChainWheel, rightTrackBones);
}

void TankDrive::MeasureSpeed() {
    // From metres a second to km/h: 10 becomes 36.
    Speed = Length(rigid->velocity()) * 3.6f;
}

void TankDrive::OnFrame() {
    CarMove();
    UpdateWheels();
    if (accel > 0) RampTorque(Forword, Reverse);
    if (accel < 0) RampTorque(Reverse, Forword);
    Cannon& cannon = *Get<Cannon>();
    cannon.RecoilForce = accel != 0 || steer != 0 ? 0 : cannon.TempRecoilForce;
}

void TankDrive::CarMove() {
    if (accel == 0 && steer == 0) return ApplyBrake();
    for (const auto* chain : {&rightChainCollider, &LeftChainCollider}) {
        for (const Ref<Wheel>& wheel : *chain) {
            // A braking wheel keeps the brake torque that BrakeWith gave it, while the hull goes
            // on turning below.
            if (Brake) break;
            wheel->brakeTorque = 0;
            // `torque` ramps the same way in both directions, and the sign of `accel` makes it
            // drive or reverse. From MaxSpeed up the motor gives nothing.
            wheel->motorTorque = Speed < MaxSpeed ? torque * accel : 0;
        }
    }
    TurnHull();
}

void TankDrive::HandleRotation(Vec3 h, Vec3 v) {
    const Vec3 goal = Flat(h + v);
    if (Angle(object().forward(), goal) == 0) return;
    object().SetRotation(Slerp(object().rotation(), LookAlong(goal), Clock::FrameTime() * kHullTurnRate));
}

/// A change of direction first brakes to a standstill.
void TankDrive::RampTorque(bool& wanted, bool& opposite) {
    if (wanted) {
        OffBrakeSound();
        Brake = false;
        torque = Lerp(torque, maxAccel, Clock::FrameTime() * AccelerationSpeed);
        return;
    }
    BrakeSound();
    // Rolling forward at 20 km/h with the stick pulled back, Reverse stays false and Forword is
    // cleared. Once Speed is under 1, Reverse is set, and the next frame lets go of the brake.
    wanted = Speed < kStandstill;
    opposite = false;
    // A ZeroTorque still pending from an earlier stop would otherwise cut into the new ramp.
    Cancel(&TankDrive::ZeroTorque);
    ApplyBrake_WhenForwordAndBackSwitch();
}

void TankDrive::ApplyBrake() {
    if (Speed < kStandstill) Schedule(&TankDrive::ZeroTorque, kTorqueMemory);
    BrakeWith(brakeStrength() * maxAccel);
}

void TankDrive::BrakeWith(float brakeTorque) {
    Brake = true;
    for (const auto* chain : {&LeftChainCollider, &rightChainCollider}) {
        for (const Ref<Wheel>& wheel : *chain) wheel->brakeTorque = brakeTorque;
    }
}

void TankDrive::UpdateWheels() {
    // The step below is the physics step, which is not 0 in a pause, so without this the wheels
    // would spin on.
    if (Clock::FrameTime() == 0) return;
    const float step = Clock::PhysicsStep();
    for (WheelData& wheel : wheels) {
        CalculateWheelPosition(wheel);
        // Turns a minute become degrees a step: 60 rpm at a step of 0.02 s adds 7.2.
        wheel.rotation = Wrap(wheel.rotation + step * wheel.col->rpm() * 360 / 60, 360);
        wheel.wheelTransform->SetLocalEuler({wheel.rotation, wheel.col->steerAngle, 90});
        // Runs once for each wheel, with the `rpm` left by the wheel before, or by the last wheel
        // of the previous frame. The scroll therefore grows with the number of wheels: at equal
        // rpm, 16 move the track twice as far as 8.
        trackTextureOffset = Wrap(trackTextureOffset + step * rpm * trackTextureSpeed / 60, 1);
        rpm = wheel.col->rpm();
    }
    for (const Ref<Object>& dummy : DummyWheels) {
        if (!wheels.empty()) dummy->SetLocalRotation(wheels.back().wheelTransform->localRotation());
    }
    // By the tag alone, even on a model named "Tank".
    const bool alongU = modelOfTag() == "RussianTank" || modelOfTag() == "AmericanTank";
    for (const Ref<Object>& track : {leftTrack, rightTrack}) {
        track->Get<Drawable>()->material.uvOffset = (alongU ? Vec2{-1, 0} : Vec2{0, -1}) * trackTextureOffset;
    }
}

void TankDrive::CalculateWheelPosition(const WheelData& wheel) const {
    const WheelLift* lift = LiftOfModel(model());
    if (!lift) return;
    const Vec3 place = wheel.wheelTransform->localPosition();
    const std::optional<Vec3> ground = wheel.col->contact();
    // On the ground the wheel moves until its centre is one radius above the contact: at 0.9 above
    // it with a radius of 0.5, it drops by 0.4. In the air it hangs wheelOffset below its start.
    const float height =
        ground ? place.y - (Dot(wheel.wheelTransform->position() - *ground, object().up()) - wheelRadius)
               : wheel.wheelStartPos.y - wheelOffset;
    wheel.bones->SetLocalPosition(Flat(place) + kUp * (height + (ground ? lift->bone : lift->hangingBone)));
    wheel.wheelTransform->SetLocalPosition(Flat(place) +
                                           kUp * (height + (ground ? lift->wheel : lift->hangingWheel)));
}

void TankDrive::Aim() {
    const float side = object().PointToLocal(Get<TurretAim>()->Target->position()).x;
    // Leaves the hull alone while it already spins fast enough, or while the target is within 1
    // unit to either side, so it does not swing to and fro across the line.
    if (std::abs(Dot(rigid->angularVelocity(), object().up())) >= 1 || std::abs(side) <= 1) return;
    rigid->TwistLocally(kUp * kAimTorque * Sign(side), PushMode::Acceleration);
}

void TankDrive::Mix(float idle, float running, float brakes) {
    AudioHandlingScript& sounds = *Get<AudioHandlingScript>();
    sounds.IdleEngine->volume = idle;
    sounds.RunningEngine->volume = running;
    sounds.Brakes->volume = brakes;
}

}  // namespace bw
