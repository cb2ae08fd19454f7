#pragma once

#include "engine/render/camera.h"
#include "engine/render/frustum.h"

namespace bw {

/// A camera at one moment, ready for many tests.
struct View {
    explicit View(const Camera& source);

    const Camera& camera;
    Vec3 eye;
    Quat rotation;
    Mat4 toClip;  ///< From points measured from the eye, along the world's axes.
    Frustum frustum;

    /// To the nearest point of the box.
    float DistanceTo(const Bounds& box) const { return Distance(eye, box.Nearest(eye)); }
    /// Whether something on `layer` that fills `box` is drawn.
    bool Shows(int layer, const Bounds& box) const;
};

}  // namespace bw
