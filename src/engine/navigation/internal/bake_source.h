#pragma once

#include <vector>

#include "engine/navigation/navigation.h"

namespace bw {

/// One collider's triangles, three corners each.
struct BakeSolid {
    std::vector<Vec3> corners;
    Bounds bounds;
    bool convex = false;
};

/// All that a bake reads. Places count from `origin`, because Detour's tolerances do not survive the
/// rounding of coordinates in the thousands.
struct BakeSource {
    /// Gathers the current scene's colliders.
    explicit BakeSource(const BakeSettings& settings);

    BakeSettings settings;
    Vec3 origin;
    Bounds bounds;  ///< Empty when there is nothing to bake.
    std::vector<BakeSolid> solids;
};

}  // namespace bw
