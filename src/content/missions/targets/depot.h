#pragma once

#include "engine/scene/object.h"

namespace bw {

inline const Vec3 kDepotSize{5, 2.6f, 3.6f};

/// Fuel and ammunition under an open roof, standing about its origin. Its root has the ModelDestroy and the
/// collider, on the layer of objective models.
Object& BuildDepot();

}  // namespace bw
