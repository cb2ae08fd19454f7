#pragma once

#include "engine/scene/object.h"

namespace bw {

struct CameraPostSettings {
    float range = 14;
    bool counted = false;  ///< It has an objective's markers.
};

/// A surveillance camera on a pole that stands on its origin. It sweeps to both sides of the pole's +z, and
/// its SurvalanceCamera is on a child.
Object& BuildCameraPost(const CameraPostSettings& settings);

}  // namespace bw
