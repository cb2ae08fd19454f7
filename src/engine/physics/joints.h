#pragma once

#include "engine/physics/rigid_body.h"

namespace bw {

struct JointSettings {
    enum class Kind {
        Hinge,  ///< Turns about the axis only: a door, a knee.
        Cone,   ///< The axis swings within a cone and twists about itself: a shoulder, a neck.
    };

    Kind kind = Kind::Cone;
    Ref<RigidBody> connected;  ///< None: the world.
    Vec3 anchor;               ///< In the object's axes.
    Vec3 axis = kUp;           ///< In the object's axes: a hinge's pin, or the length of a limb.
    float minAngle = -180;     ///< A hinge's range, in degrees that the object turns about the axis.
    float maxAngle = 180;
    float swing = 40;  ///< A cone's limits, in degrees to either side.
    float twist = 20;
};

/// Ties the body on its object to another. Angles count from the poses at the joint's creation, and the
/// two bodies do not collide. The joint lets go when the connected body is hidden or destroyed.
class Joint final : public Component {
public:
    explicit Joint(const JointSettings& settings);

    const JointSettings& settings() const { return settings_; }
    Ref<RigidBody> body() const { return body_; }
    /// The joint's place on either side, in that side's unscaled axes; x lies along the axis.
    const Pose& ownFrame() const { return ownFrame_; }
    const Pose& connectedFrame() const { return connectedFrame_; }
    bool tiedToWorld() const { return tiedToWorld_; }
    /// Makes the bodies at both ends, which may have come to rest, feel a change in it.
    void WakeBodies() const;

private:
    void OnCreate() override;
    void OnEnabled() override { WakeBodies(); }
    void OnDisabled() override { WakeBodies(); }

    JointSettings settings_;
    Ref<RigidBody> body_;
    bool tiedToWorld_;
    Pose ownFrame_;
    Pose connectedFrame_;
};

/// Pulls a point of a body toward this object, which is not pulled back.
class SpringTether final : public Component {
public:
    float spring = 10;    ///< Newtons for each metre of stretch.
    float damper = 0.2f;  ///< Newtons for each metre a second.
    float slack = 0;      ///< The distance within which it does not pull.

    /// Takes hold of `body` at a point in the world.
    void Connect(RigidBody& body, Vec3 point);
    void Disconnect() { connected_ = nullptr; }
    Ref<RigidBody> connected() const { return connected_; }

private:
    void OnPhysicsStep() override;

    Ref<RigidBody> connected_;
    Vec3 localPoint_;
};

}  // namespace bw
