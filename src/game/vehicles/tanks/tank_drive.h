#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class RigidBody;
class Wheel;

/// The drive that the player's tank and the enemy's share: torques on two chains of wheels, and the wheels,
/// track bones and track textures that follow them. The object's name or tag says which model it is.
class TankDrive : public Component {
public:
    // By chain, in the same order.
    std::vector<Ref<Wheel>> LeftChainCollider, rightChainCollider;
    std::vector<Ref<Object>> LeftChainWheel, RightChainWheel;
    std::vector<Ref<Object>> leftTrackBones, rightTrackBones;
    std::vector<Ref<Object>> DummyWheels;  ///< Sprockets and idlers, which only spin.
    Ref<Object> leftTrack, rightTrack;
    Ref<Object> COM;  ///< A child at the centre of mass.
    float wheelOffset = 0.1f;
    float wheelRadius = 0.13f;
    float maxAccel = 25;  ///< The motor's torque on each wheel, and the unit of the brakes'.
    float MaxSpeed = 0;   ///< In km/h.
    float AccelerationSpeed = 0;
    float trackTextureSpeed = 0;

    float accel = 0;
    float steer = 0;
    float Speed = 0;  ///< In km/h.
    float torque = 0;
    bool Forword = false;
    bool Reverse = false;
    bool Brake = false;

    void ApplyBrake();
    void ApplyBrake_WhenForwordAndBackSwitch() { BrakeWith(maxAccel); }
    void ZeroTorque() { torque = 0; }
    /// Nudges the hull toward the turret's target.
    virtual void Aim();
    void Smoke() {}

    void BrakeSound() { Mix(0, 0, 1); }
    void IdleEngineSound() { Mix(1, 0, 0); }
    void OffBrakeSound() { Mix(0, 1, 0); }
    void StopIdleEngineSound() { Mix(0, 0, 0); }

    /// How far a model's bones and wheels stand from where the ground puts them, and from where they hang.
    struct WheelLift {
        float bone, wheel, hangingBone, hangingWheel;
    };
    /// By the player's tag, or "Tank"; null for any other.
    static const WheelLift* LiftOfModel(std::string_view model);

protected:
    void MeasureSpeed();
    /// Eases the hull toward a level direction.
    void HandleRotation(Vec3 h, Vec3 v);

    Ref<RigidBody> rigid;

private:
    struct WheelData {
        Ref<Object> wheelTransform;
        Ref<Wheel> col;
        Ref<Object> bones;
        Vec3 wheelStartPos;
        float rotation = 0;
    };

    /// The full brake, in units of `maxAccel`.
    virtual float brakeStrength() const = 0;
    /// What the tags of this side's models begin with.
    virtual std::string_view tagPrefix() const = 0;
    virtual void TurnHull() {}

    void OnStart() override;
    void OnFrame() override;

    /// The tag without this side's prefix; empty when it is another side's tag.
    std::string_view modelOfTag() const;
    /// The row of the table: the name "Tank" comes before the tag.
    std::string_view model() const;
    void CarMove();
    void UpdateWheels();
    void CalculateWheelPosition(const WheelData& wheel) const;
    void RampTorque(bool& wanted, bool& opposite);
    void BrakeWith(float brakeTorque);
    void Mix(float idle, float running, float brakes);

    std::vector<WheelData> wheels;
    float rpm = 0;
    float trackTextureOffset = 0;
};

}  // namespace bw
