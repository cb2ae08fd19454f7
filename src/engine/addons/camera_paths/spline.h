#pragma once

#include "engine/core/math.h"

namespace bw {

/// A point of the curve from `b` to `c`, which heads at each of them as its neighbours lie.
inline Vec3 SplinePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 leaving = (c - a) / 2.0f, arriving = (d - b) / 2.0f, span = c - b;
    return b + t * (leaving +
                    t * (3.0f * span - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * span)));
}

}  // namespace bw
