/*
 * Freezes a camera's pose into a frustum, then tests boxes by layer, frustum and layer distance.
 */
#include "engine/render/view.h"

#include "engine/render/atmosphere.h"

namespace bw {
namespace {

// The sky's backdrop may lie beyond the far plane: 500 and 2000 give 2000.
float ReachOf(const Camera& camera) {
    const bool drawsSky = camera.background == Camera::Background::Sky;
    return std::max(camera.farPlane, drawsSky ? Atmosphere::Current().backdropDistance : 0);
}

}  // namespace

View::View(const Camera& source)
    : camera(source),
      eye(source.object().position()),
      rotation(source.object().rotation()),
      toClip(source.Projection(ReachOf(source)) * glm::mat4_cast(Inverse(rotation))),
      frustum(toClip, eye) {}

bool View::Shows(int layer, const Bounds& box) const {
    if (!camera.layers.Has(layer) || !frustum.Touches(box)) return false;
    const float limit = camera.layerDistances[layer];
    // A limit of 0 or less means no limit.
    return limit <= 0 || DistanceTo(box) <= limit;
}

}  // namespace bw
