#pragma once

#include "engine/core/math.h"

namespace bw {

/// A half-line.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Vec3 Nearest(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return !empty() && Nearest(point) == point; }
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Whether the two lie over each other by more than `margin` along both axes. Edges that touch do not.
    bool Overlaps(const Rect& other, float margin = 0) const {
        const Vec2 shared = glm::min(max, other.max) - glm::max(min, other.min);
        return shared.x > margin && shared.y > margin;
    }
};

/// Scale, then rotation, then translation. Composing poses never shears.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// The reverse of Apply. An axis of scale 0 gives 0.
    Vec3 Unapply(Vec3 point) const { return Unscale(Inverse(rotation) * (point - position)); }
    /// `child`, given in this pose's axes, in the outer axes.
    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// `outer` in this pose's axes: the reverse of operator*.
    Pose ToLocal(const Pose& outer) const {
        return {Unapply(outer.position), Normalized(Inverse(rotation) * outer.rotation),
                Unscale(outer.scale)};
    }
    Mat4 ToMatrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
                Vec4{position, 1}};
    }
    Vec3 Unscale(Vec3 v) const {
        return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y,
                scale.z == 0 ? 0 : v.z / scale.z};
    }
};

}  // namespace bw
