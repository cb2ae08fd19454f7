#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace bw {

/// The part of an environment in which a level is played: a polygon on the ground. Heights do not count.
struct Area {
    std::vector<Vec3> corners;

    bool Contains(Vec3 point) const;
    /// From its edge, inside or outside.
    float DistanceToEdge(Vec3 point) const;
    /// 0 inside.
    float DistanceTo(Vec3 point) const { return Contains(point) ? 0 : DistanceToEdge(point); }
    /// The x and z that it covers, with a margin all round.
    Rect Extent(float margin = 0) const;
};

}  // namespace bw
