/*
 * Builds the Bullet constraints for one step from the engine's joints, and tells which joints hold
 * and which bodies they join. Holds has to be true of a joint before MakeConstraint is called,
 * since that follows the references to both bodies unchecked.
 */
#include "engine/physics/internal/joint_constraints.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/internal/body_state.h"

namespace bw {
namespace {

struct JointEnd {
    btRigidBody& solid;
    btTransform frame;
};

JointEnd EndOn(const RigidBody& body, const Pose& frame) {
    BodyState& state = body.state();
    if (body.kinematic()) {  // The simulation does not follow these by itself.
        state.RefreshMass();
        state.TakeObjectPose();
    }
    // Bullet measures from the centre of mass: a frame at height 1 with the centre at 0.4 ends up
    // at 0.6. The centre is read only after RefreshMass.
    return {state.solid, ToBullet(frame.position - state.massCenter, frame.rotation)};
}

}  // namespace

bool Holds(const Joint& joint) {
    const auto live = [](Ref<RigidBody> body) { return body && body->live(); };
    return joint.live() && live(joint.body()) && (joint.tiedToWorld() || live(joint.settings().connected));
}

// Searching the list of `a` is enough, because a joint is listed by both of its bodies.
bool AreJoined(const RigidBody& a, const RigidBody& b) {
    return std::ranges::any_of(a.state().joints, [&](const Ref<Joint>& joint) {
        return joint && Holds(*joint) &&
               (joint->body().get() == &b || joint->settings().connected.get() == &b);
    });
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& world) {
    const JointSettings& settings = joint.settings();
    const Pose& far = joint.connectedFrame();
    const JointEnd own = EndOn(*joint.body(), joint.ownFrame());
    const JointEnd other = joint.tiedToWorld() ? JointEnd{world, ToBullet(far.position, far.rotation)}
                                               : EndOn(*settings.connected, far);

    if (settings.kind == JointSettings::Kind::Cone) {
        auto cone = std::make_unique<btConeTwistConstraint>(other.solid, own.solid, other.frame, own.frame);
        cone->setLimit(Radians(settings.swing), Radians(settings.swing), Radians(settings.twist));
        return cone;
    }
    // Bullet's hinge turns about the z axis of its frames, so a quarter turn lays that axis along
    // the joint's pin. The cone above needs none.
    const btTransform pinAlongZ = ToBullet({}, AxisRotation(kUp, 90));
    auto hinge = std::make_unique<btHingeConstraint>(own.solid, other.solid, own.frame * pinAlongZ,
                                                     other.frame * pinAlongZ);
    // A range of a full turn or more, such as -180 to 180, leaves the hinge free.
    if (settings.maxAngle - settings.minAngle < 360) {
        hinge->setLimit(Radians(settings.minAngle), Radians(settings.maxAngle));
    }
    return hinge;
}

}  // namespace bw
