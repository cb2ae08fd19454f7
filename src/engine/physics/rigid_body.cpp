/*
 * Gives a body its mass, velocities and pushes, and tells the simulation of changes to it.
 * Velocities live in the Bullet body inside BodyState; lasting pushes and twists are summed there
 * for the next step, while impulses and velocity changes usually go through the velocity setters
 * at once. Questions about mass centre or inertia go through Current, which brings them up to date
 * first. Enabling and disabling refile the colliders of the object's tree.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/joints.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

constexpr float kLeastMass = 1e-4f;

/// The body's state, with its mass centre, inertia and pose as they are now.
BodyState& Current(const RigidBody& body) {
    BodyState& state = body.state();
    if (!body.live()) return state;
    Use<Simulation>().index.Refresh();
    state.RefreshMass();
    if (!body.kinematic()) state.AdoptWrites();
    return state;
}

/// A vector that is not finite would spread to every body that this one touches.
bool Acts(const RigidBody& body, Vec3 vector) {
    // Tested before the kinematic check, so a kinematic body throws too.
    if (!std::isfinite(LengthSquared(vector)))
        throw std::invalid_argument("a body was given a vector that is not finite");
    return !body.kinematic();
}

}  // namespace

RigidBody::RigidBody(float mass) : state_(std::make_unique<BodyState>(*this)) {
    SetStepOrder(kEngineStepOrder);
    SetMass(mass);
}

// Stands here because BodyState is incomplete in the header, where unique_ptr could not delete it.
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
    // With the constant first, std::max also turns a NaN into the least mass.
    kilograms = std::max(kLeastMass, kilograms);
    if (std::exchange(mass_, kilograms) != kilograms) state_->NoteReshaped();
}

RigidBody& RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return *this;
    // A live body leaves the simulation as its old kind and returns as the new one. The velocities
    // are cleared before the flag is set, because the setters ignore a kinematic body.
    if (live()) OnDisabled();
    SetVelocity({});
    SetAngularVelocity({});
    state_->ForgetPushes();
    kinematic_ = kinematic;
    state_->NoteReshaped();
    if (live()) OnEnabled();
    return *this;
}

Vec3 RigidBody::localMassCenter() const {
    return state_->chosenMassCenter.value_or(Current(*this).massCenter);
}

void RigidBody::SetLocalMassCenter(Vec3 center) {
    state_->chosenMassCenter = center;
    state_->NoteReshaped();
}

Vec3 RigidBody::massCenter() const {
    return object().position() + object().rotation() * localMassCenter();
}

Vec3 RigidBody::velocity() const {
    return FromBullet(state_->solid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Acts(*this, velocity)) return;
    state_->solid.setLinearVelocity(ToBullet(velocity));
    if (velocity != Vec3{}) state_->Wake();
}

Vec3 RigidBody::angularVelocity() const {
    return FromBullet(state_->solid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Acts(*this, velocity)) return;
    state_->solid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3{}) state_->Wake();
}

Vec3 RigidBody::VelocityAt(Vec3 point) const {
    // At a spin of 2 radians a second, a point 3 metres from the axis gains 6 metres a second.
    return velocity() + Cross(angularVelocity(), point - massCenter());
}

void RigidBody::Push(Vec3 push, PushMode mode) {
    if (!Acts(*this, push) || push == Vec3{}) return;
    state_->Wake();
    switch (mode) {
        case PushMode::Force: state_->force += push; break;
        case PushMode::Acceleration: state_->acceleration += push; break;
        case PushMode::Impulse: SetVelocity(velocity() + push / mass_); break;
        case PushMode::VelocityChange: SetVelocity(velocity() + push); break;
    }
}

void RigidBody::PushLocally(Vec3 push, PushMode mode) {
    Push(object().DirectionToWorld(push), mode);
}

void RigidBody::PushAt(Vec3 push, Vec3 point, PushMode mode) {
    Push(push, mode);
    const bool lasting = mode == PushMode::Force || mode == PushMode::Acceleration;
    // Twist is given a true torque, so mass turns an acceleration into a force: 3 on a body of 2
    // kilograms at an arm of 1 gives 6.
    const float weight = mode == PushMode::Force || mode == PushMode::Impulse ? 1 : mass_;
    Twist(Cross(point - massCenter(), push * weight), lasting ? PushMode::Force : PushMode::Impulse);
}

void RigidBody::PushFromBlast(float strength, Vec3 origin, float reach, float lift, PushMode mode) {
    Bounds bounds;
    for (const Proxy* part : Current(*this).parts) {
        if (!part->trigger) bounds.Add(part->volume.bounds());
    }
    // A body without solid colliders still gets a point to strike.
    bounds.Add(massCenter());
    const Vec3 struck = bounds.Nearest(origin);
    // With a reach of 10, a point 4 away takes 0.6 of the strength; past the reach nothing is
    // left.
    const float fade = reach > 0 ? Saturate(1 - Distance(struck, origin) / reach) : 1;
    const Vec3 away = Normalized(massCenter() - (origin - kUp * lift));
    PushAt((away == Vec3{} ? kUp : away) * strength * fade, struck, mode);
}

void RigidBody::Twist(Vec3 torque, PushMode mode) {
    if (!Acts(*this, torque) || torque == Vec3{}) return;
    state_->Wake();
    switch (mode) {
        case PushMode::Force: state_->torque += torque; break;
        case PushMode::Acceleration: state_->angularAcceleration += torque; break;
        case PushMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
        case PushMode::Impulse:
            if (live()) {
                const btMatrix3x3& response = Current(*this).solid.getInvInertiaTensorWorld();
                SetAngularVelocity(angularVelocity() + FromBullet(response * ToBullet(torque)));
            } else {  // Its inertia is not known before its colliders wake.
                // A torque acts for the length of a step, so dividing by it keeps the impulse: 0.5
                // at a step of 0.02 is stored as 25.
                state_->torque += torque / Clock::PhysicsStep();
            }
            break;
    }
}

void RigidBody::TwistLocally(Vec3 torque, PushMode mode) {
    Twist(object().DirectionToWorld(torque), mode);
}

void RigidBody::OnCreate() {
    WatchObject();
}

void RigidBody::OnEnabled() {
    Simulation& simulation = Use<Simulation>();
    simulation.index.RefileTree(object());
    if (!kinematic_) simulation.dynamics.Add(*state_);
}

void RigidBody::OnDisabled() {
    Simulation& simulation = Use<Simulation>();
    simulation.index.RefileTree(object());
    // Also runs for kinematic bodies, which OnEnabled does not add, so Remove must accept one it
    // does not hold.
    simulation.dynamics.Remove(*state_);
    // Bodies jointed to this one may be at rest and have to feel that its hold is gone.
    for (const Ref<Joint>& joint : state_->joints) {
        if (joint) joint->WakeBodies();
    }
}

void RigidBody::OnDestroyed() {
    Use<Simulation>().index.RefileTree(object());
}

void RigidBody::OnRearranged() {
    Use<Simulation>().dynamics.NoteRearranged();
}

}  // namespace bw
