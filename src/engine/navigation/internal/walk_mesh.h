#pragma once

#include <optional>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/internal/bake_source.h"

namespace bw {

/// How far from the mesh an agent may stand to be put on it.
inline constexpr float kStandingReach = 2.5f;
/// How far from the mesh a goal may lie.
inline constexpr float kGoalReach = 40;
/// The most polygons in one path.
inline constexpr int kLongestPath = 1024;

/// A place on the mesh, in the mesh's own coordinates.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

struct MeshPath {
    std::vector<dtPolyRef> polygons;
    Vec3 end;  ///< The goal, or the nearest to it that the path gets.
};

/// A baked navigation mesh and the searches on it.
class WalkMesh {
public:
    /// The source's bounds must not be empty.
    explicit WalkMesh(const BakeSource& source);

    /// From a point in the world.
    std::optional<MeshPoint> Nearest(Vec3 point, float reach) const;
    Vec3 FromWorld(Vec3 point) const { return point - origin_; }
    /// To the world, and onto the true ground: the mesh only roughly follows that.
    Vec3 ToGround(Vec3 position) const;

    MeshPath FindPath(const MeshPoint& from, const MeshPoint& to) const;
    /// Where the taut line through `polygons` bends, with both its ends.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;
    Vec3 NearestOn(dtPolyRef polygon, Vec3 position) const;

    dtNavMeshQuery* query() { return &query_; }
    const dtQueryFilter* filter() const { return &filter_; }

private:
    Vec3 origin_;
    LayerMask layers_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

}  // namespace bw
