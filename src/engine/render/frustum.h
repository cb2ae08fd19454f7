#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace bw {

/// The space that a projection shows.
class Frustum {
public:
    /// `toClip` takes points measured from `origin`, which keeps it exact far from the world's centre.
    Frustum(const Mat4& toClip, Vec3 origin);

    /// False only when all of the box is outside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
    Vec3 origin_;
};

}  // namespace bw
