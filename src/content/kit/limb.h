#pragma once

#include "engine/core/math.h"

namespace bw {

/// Two bones and the hinge between them, for posing arms and legs while a clip is built.
struct Limb {
    /// Which way the middle joint sticks out of a limb at rest.
    enum class Joint { Knee, Elbow };

    /// Rotations, in the axes of the points given, of bones that run along their -y and hinge on their x.
    struct Bent {
        Quat upper;
        Quat lower;
    };

    float upperLength;
    float lowerLength;
    Joint joint;

    /// Reaches from `root` as near to `goal` as it can. The joint sticks out toward `outward`, and
    /// swings aside rather than sink below `floor`.
    Bent Reach(Vec3 root, Vec3 goal, Vec3 outward, float floor = -kInfinity) const;
};

}  // namespace bw
