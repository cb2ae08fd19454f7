#pragma once

#include <optional>

#include <LinearMath/btVector3.h>

#include "engine/physics/collider.h"

namespace bw {

struct RayHit {
    double distance = 0;
    btVector3 normal{0, 0, 0};
};

/// Where a ray enters a scaled form, all in the form's axes; nothing when it starts inside. These are
/// closed formulas, because Bullet's iterative test tilts the normal of level ground.
std::optional<RayHit> RayHitsForm(const Form& form, const btVector3& origin, const btVector3& direction,
                                  double reach);

}  // namespace bw
