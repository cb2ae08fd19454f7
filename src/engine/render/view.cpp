#include "engine/render/view.h"

namespace bw {

View::View(const Camera& source)
    : camera(source),
      eye(source.object().position()),
      rotation(source.object().rotation()),
      toClip(source.Projection() * glm::mat4_cast(Inverse(rotation))),
      frustum(toClip, eye) {}

bool View::Shows(int layer, const Bounds& box) const {
    if (!camera.layers.Has(layer) || !frustum.Touches(box)) return false;
    const float limit = camera.layerDistances[layer];
    return limit <= 0 || DistanceTo(box) <= limit;
}

}  // namespace bw
