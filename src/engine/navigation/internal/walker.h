#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/internal/walk_mesh.h"
#include "engine/navigation/path_agent.h"

namespace bw {

/// A PathAgent's place on the mesh, its path and its motion. A frame is Plan, the crowd's avoidance,
/// Advance and Show.
class Walker {
public:
    explicit Walker(PathAgent& agent);

    /// Stands on `mesh` near a point in the world, without a path, and puts the object there.
    bool Join(WalkMesh& mesh, Vec3 point);
    void Leave();
    /// Follows the object if game code moved it, or if `mesh` is new, and keeps the goal.
    void Rejoin(WalkMesh& mesh);
    /// Makes the next Rejoin start afresh, because the mesh is about to go.
    void LoseMesh();

    bool GoTo(Vec3 goal);
    void ClearPath();

    /// Works out `wanted`, or arrives.
    void Plan(float seconds);
    /// Accelerates toward `steering`, moves, and gives way by `shove`.
    void Advance(Vec3 steering, Vec3 shove, float seconds);
    /// Hands the move to the object.
    void Show(float seconds);

    bool onMesh() const { return mesh_ != nullptr; }
    bool onLink() const { return !link_.empty(); }
    /// It walks in this frame.
    bool walking() const { return wanted != Vec3{}; }
    bool hasPath() const { return goal_ && !arrived_; }
    /// In the world.
    Vec3 position() const { return position_; }
    std::optional<Vec3> destination() const { return goal_ ? std::optional(destination_) : std::nullopt; }
    /// Along the whole path.
    float DistanceLeft() const;
    /// Plan's cheaper guess at how far it will still walk; never too much.
    float walkLeft() const { return walkLeft_; }
    void Halt() { velocity = wanted = {}; }

    PathAgent& agent;
    bool stopped = false;
    Vec3 velocity;
    Vec3 wanted;

private:
    MeshPoint here() const;
    Vec3 pathEnd() const;
    bool WithinStopDistance() const;
    /// No edge of the mesh lies within `offset`.
    bool IsClear(Vec3 offset) const;
    void Slide(Vec3 offset);
    void Straighten(Vec3 farCorner, float seconds);
    void BeginLink(dtPolyRef link);
    void CrossLink(float seconds);

    WalkMesh* mesh_ = nullptr;
    dtPathCorridor corridor_;
    Vec3 position_;
    std::optional<Vec3> shown_;  ///< Where the object stood when it was last placed or looked at.

    std::optional<Vec3> goal_;  ///< As it was asked for.
    dtPolyRef goalPolygon_ = 0;
    Vec3 destination_;
    bool arrived_ = false;
    bool endInSight_ = false;
    float walkLeft_ = 0;
    float sinceStraightened_ = 0;
    std::vector<Vec3> link_;  ///< The ends of a link that it has yet to pass, the next one last.
};

}  // namespace bw
