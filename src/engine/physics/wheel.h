#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace bw {

/// A sprung wheel of the nearest body above it. It hangs from its object's place, along that object's down,
/// and rolls along its forward. It is a ray, not a collider: nothing can hit it.
class Wheel final : public Component {
public:
    float radius = 0.4f;
    float travel = 0.3f;       ///< How far the hub can drop below the object.
    float sag = 0.5f;          ///< The share of the travel that the vehicle's weight takes up.
    float damping = 0.6f;      ///< 1 is critical.
    float forwardGrip = 1.2f;  ///< The most force along and across, as shares of the load.
    float sideGrip = 1.2f;
    LayerMask ground = kQueriedLayers;

    // In newton metres and degrees. Each holds until it is written again.
    float motorTorque = 0;
    float brakeTorque = 0;  ///< Stops the wheel, and never reverses it.
    float steerAngle = 0;

    Wheel();

    /// Negative when it rolls backward.
    float rpm() const { return rpm_; }
    /// Where it touched the ground in the last step.
    std::optional<Vec3> contact() const { return contact_; }
    /// Where its middle is in the world.
    Vec3 hub() const { return object().position() - object().up() * drop_; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    std::optional<Hit> FindGround() const;
    void Grip(const Hit& hit, float load, float carriedMass);

    Ref<RigidBody> body_;
    int wheelsOfBody_ = 1;
    std::optional<Vec3> contact_;
    float drop_ = 0;
    float rpm_ = 0;
};

}  // namespace bw
