#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/layer_mask.h"

namespace bw {

/// A way between two points of the mesh that is not walked: a jump, a drop, a ladder. At most 25 m long.
struct NavigationLink {
    Vec3 from;
    Vec3 to;
    bool bothWays = true;
};

struct BakeSettings {
    LayerMask layers = LayerMask::All();
    /// The part of the world to cover. Empty: all that the colliders cover.
    Bounds bounds;
    float agentRadius = 0.4f;  ///< The mesh keeps this far from walls and drops.
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;    ///< Degrees.
    float cellSize = 0.2f;  ///< Halving it makes a bake four times as long.
    std::vector<NavigationLink> links;
};

/// A way over the mesh.
struct Route {
    /// From the start to the end, both included. Empty when either is far from the mesh.
    std::vector<Vec3> corners;
    /// False when the way only leads as near to the goal as one can get.
    bool complete = false;

    float length() const;
};

/// The current scene's navigation mesh. Its points lie on the true ground.
namespace Navigation {

/// Makes the mesh from the solid colliders that are switched on and have no body or agent above them,
/// in place of any earlier one. They need not be awake yet, so a scene's builder may end with this.
/// Throws std::invalid_argument for settings that cannot be baked.
void Bake(const BakeSettings& settings = {});

/// The point of the mesh nearest to `point`, if there is one within `reach`.
std::optional<Vec3> NearestPoint(Vec3 point, float reach);
/// The way an agent would take between the points of the mesh nearest to `from` and `to`.
Route FindRoute(Vec3 from, Vec3 to);

}  // namespace Navigation
}  // namespace bw
