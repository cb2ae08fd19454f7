/*
 * Works out a joint's frames on both sides once, from the poses at its creation, and enters it
 * with the bodies it ties. A spring tether instead pushes its body anew in each physics step.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/body_state.h"
#include "engine/scene/clock.h"

namespace bw {

// Kept apart from `connected`, which can become empty later; an empty reference then does not read
// as a tie to the world.
Joint::Joint(const JointSettings& settings) : settings_(settings), tiedToWorld_(!settings.connected) {
    SetStepOrder(kEngineStepOrder);
}

void Joint::OnCreate() {
    body_ = Get<RigidBody>();
    if (!body_ || body_ == settings_.connected)
        throw std::logic_error("a joint needs a body of its own on its object");
    body_->state().joints.emplace_back(this);

    ownFrame_ = {object().scale() * settings_.anchor, RotationBetween(kRight, settings_.axis)};
    connectedFrame_ = Pose{object().position(), object().rotation()} * ownFrame_;
    if (const Ref<RigidBody> other = settings_.connected) {
        connectedFrame_ =
            Pose{other->object().position(), other->object().rotation()}.ToLocal(connectedFrame_);
        other->state().joints.emplace_back(this);
    }
}

void Joint::WakeBodies() const {
    for (const Ref<RigidBody>& body : {body_, settings_.connected}) {
        if (body) body->state().Wake();
    }
}

void SpringTether::Connect(RigidBody& body, Vec3 point) {
    connected_ = body;
    localPoint_ = body.object().PointToLocal(point);
}

void SpringTether::OnPhysicsStep() {
    if (!connected_ || !connected_->live()) return;
    const Vec3 point = connected_->object().PointToWorld(localPoint_);
    const Vec3 gap = object().position() - point;
    if (Length(gap) < slack) return;

    // Only the stretch beyond the slack pulls: a gap of 5 with slack 2 and spring 10 gives 30
    // before damping.
    const Vec3 pull = (gap - LimitLength(gap, slack)) * spring - connected_->VelocityAt(point) * damper;
    // Eased as an implicit step would be, or a stiff spring would fling a light body. Held by a corner,
    // a body gives way like one of a few times less mass.
    constexpr float kLeverage = 4;
    const float step = Clock::PhysicsStep();
    // Spring 10, damper 0.2, step 0.02 and mass 1 divide the pull by 1.032.
    connected_->PushAt(pull / (1 + kLeverage * (damper + spring * step) * step / connected_->mass()), point);
}

}  // namespace bw
