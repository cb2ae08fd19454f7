#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace bw {

struct BodyState;

/// What the vector handed to a push or twist means.
enum class PushMode {
    Force,           ///< Acts through the next step: adds vector / mass x step.
    Acceleration,    ///< Acts through the next step: adds vector x step.
    Impulse,         ///< Adds vector / mass at once.
    VelocityChange,  ///< Adds the vector at once.
};

/// A choice of world axes.
struct Axes {
    bool x = false, y = false, z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Lets physics move its object, with the solid colliders on and below it as one shape. Writing the
/// object's pose moves the body and keeps its velocity. A fast body is swept, so it passes through
/// neither walls nor triggers.
class RigidBody final : public Component {
public:
    float drag = 0;             ///< Each step takes drag x step of the velocity.
    float angularDrag = 0.05f;  ///< The same for the angular velocity.
    float maxAngularSpeed = 7;  ///< Radians a second.
    bool gravity = true;
    Axes frozenPosition;
    Axes frozenRotation;
    /// Between steps the object glides from the last pose but one to the last; physics steps still read
    /// the true pose. Set it on whatever a camera follows. In slow motion every body does so.
    bool interpolate = false;

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    /// A kinematic body goes only where its object is put, has no velocity and ignores pushes.
    bool kinematic() const { return kinematic_; }
    RigidBody& SetKinematic(bool kinematic);

    /// In the object's axes, unscaled. The middle of the solid colliders unless set.
    Vec3 localMassCenter() const;
    void SetLocalMassCenter(Vec3 center);
    /// In the world.
    Vec3 massCenter() const;

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world axes.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// How fast the body moves at a point in the world.
    Vec3 VelocityAt(Vec3 point) const;

    void Push(Vec3 push, PushMode mode = PushMode::Force);
    /// Along the object's own axes.
    void PushLocally(Vec3 push, PushMode mode = PushMode::Force);
    /// At a point in the world, so that it also turns the body.
    void PushAt(Vec3 push, Vec3 point, PushMode mode = PushMode::Force);
    /// Away from a blast, fading to nothing at `reach` (0: no fading). The direction is that of a blast
    /// `lift` metres lower.
    void PushFromBlast(float strength, Vec3 origin, float reach, float lift = 0,
                       PushMode mode = PushMode::Force);
    /// A torque about the world axes.
    void Twist(Vec3 torque, PushMode mode = PushMode::Force);
    void TwistLocally(Vec3 torque, PushMode mode = PushMode::Force);

    /// For the physics module only.
    BodyState& state() const { return *state_; }

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnRearranged() override;

    float mass_ = 1;
    bool kinematic_ = false;
    std::unique_ptr<BodyState> state_;
};

}  // namespace bw
