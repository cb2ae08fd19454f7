#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"

namespace bw {

/// Leads a walker over the navigation mesh, and out of corners where he sticks.
class Wayfinder {
public:
    /// The point to head for now. Ask in every frame in which he is meant to be moving.
    Vec3 NextPoint(Vec3 from, Vec3 goal);

private:
    void Plan(Vec3 from, Vec3 goal);
    void WatchProgress(Vec3 from);

    std::vector<Vec3> corners_;  ///< The nearest last.
    Vec3 goal_;
    float plannedAt_ = -kInfinity;
    float askedAt_ = -kInfinity;
    Vec3 anchor_;  ///< Where he was when he last got anywhere.
    float anchoredAt_ = 0;
    Vec3 detour_;
    float detourUntil_ = -kInfinity;
    Rng rng_{1};
};

}  // namespace bw
