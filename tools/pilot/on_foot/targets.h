#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Something worth shooting.
struct Target {
    Ref<Object> object;        ///< A shot counts when it hits this or anything below it.
    std::vector<Vec3> points;  ///< Where to aim, the best first.
    bool threat = false;       ///< It shoots back, so it comes first.
    bool required = false;     ///< The mission needs it gone, so it is sought out.
};

/// Everything in the level that the player would want to shoot.
std::vector<Target> FindTargets();

/// The first of the target's points that a shot from `eye` would reach.
std::optional<Vec3> VisiblePoint(const Target& target, Vec3 eye);
/// Whether a shot along the ray would hit the target.
bool Hits(const Ray& line, const Target& target);

}  // namespace bw
