#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace bw {

class Walker;

/// Walks its object over the navigation mesh and around other agents, once a frame after the frame
/// steps. Enabling it snaps the object to the mesh, if that is near. Disabling takes it off the mesh and
/// forgets its destination and that it was stopped. Off the mesh, orders are harmless and do nothing.
class PathAgent final : public Mover {
public:
    float speed = 3.5f;
    float acceleration = 8;
    float turnSpeed = 120;    ///< Degrees a second.
    float stopDistance = 0;   ///< It has arrived when this near to the end of its path.
    bool brakes = true;       ///< Slows down before it arrives.
    bool turnsObject = true;  ///< Turns the object to face the way it goes.
    float radius = 0.35f;     ///< The room it keeps from other agents.

    PathAgent();
    ~PathAgent() override;

    /// Plans the path at once; cheap to call every frame. False when the agent is off the mesh or
    /// `goal` is far from it. It does not resume a stopped agent.
    bool GoTo(Vec3 goal);
    /// The point nearest to the goal that it can reach; its own position when it has been given none.
    Vec3 destination() const;
    void ClearPath();

    /// Stands still and keeps its path.
    void Stop();
    void Resume();
    bool stopped() const;

    /// Puts it on the mesh near `position`, without a path. False when there is no mesh there.
    bool Teleport(Vec3 position);

    bool onMesh() const;
    /// It is crossing an off-mesh link.
    bool onLink() const;
    /// It has a destination and has not arrived.
    bool hasPath() const;
    /// Along the path to the destination; 0 without one.
    float distanceLeft() const;
    /// Exactly zero once it has arrived or is stopped.
    Vec3 velocity() const;
    /// The velocity it is accelerating toward.
    Vec3 wantedVelocity() const;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<Walker> walker_;
};

}  // namespace bw
