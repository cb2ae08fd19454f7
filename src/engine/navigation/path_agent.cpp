/*
 * Passes an agent's orders and questions to its Walker, which holds the motion's state, and joins
 * or leaves the Crowd as the component is switched on and off.
 */
#include "engine/navigation/path_agent.h"

#include "engine/navigation/internal/crowd.h"

namespace bw {

PathAgent::PathAgent() : walker_(std::make_unique<Walker>(*this)) {
    SetStepOrder(kEngineStepOrder + 1);  // The ground wakes first.
}

// Defined here, where Walker is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
PathAgent::~PathAgent() = default;

bool PathAgent::GoTo(Vec3 goal) {
    WalkMesh* mesh = Use<Crowd>().mesh();
    if (live() && mesh) walker_->Rejoin(*mesh);  // The object may just have been moved.
    return walker_->GoTo(goal);
}

Vec3 PathAgent::destination() const {
    return walker_->destination().value_or(object().position());
}

void PathAgent::ClearPath() {
    walker_->ClearPath();
}

void PathAgent::Stop() {
    // Off the mesh the flag stays unset, so it cannot hold the agent after a later join.
    if (!onMesh()) return;
    walker_->stopped = true;
    // Velocity reads zero at once, not only after the next Plan.
    walker_->Halt();
}

void PathAgent::Resume() {
    walker_->stopped = false;
}

bool PathAgent::stopped() const {
    return walker_->stopped;
}

bool PathAgent::Teleport(Vec3 position) {
    WalkMesh* mesh = Use<Crowd>().mesh();
    // Without a place near `position`, Join changes nothing and the agent stays where it was.
    return live() && mesh && walker_->Join(*mesh, position);
}

bool PathAgent::onMesh() const {
    return walker_->onMesh();
}

bool PathAgent::onLink() const {
    return walker_->onLink();
}

bool PathAgent::hasPath() const {
    return walker_->hasPath();
}

float PathAgent::distanceLeft() const {
    return walker_->DistanceLeft();
}

Vec3 PathAgent::velocity() const {
    return walker_->velocity;
}

Vec3 PathAgent::wantedVelocity() const {
    return walker_->wanted;
}

void PathAgent::OnCreate() {
    ClaimColliders();
}

void PathAgent::OnEnabled() {
    Use<Crowd>().Add(*walker_);
}

void PathAgent::OnDisabled() {
    Use<Crowd>().Remove(*walker_);
    walker_->stopped = false;
}

}  // namespace bw
