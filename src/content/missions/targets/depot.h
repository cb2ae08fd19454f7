#pragma once

#include "engine/scene/object.h"

namespace bw {

inline const Vec3 kDepotSize{5, 2.6f, 3.6f};

/// Fuel and ammunition under an open roof, standing about its origin. Its root has the ModelDestroy and the
/// collider, on the layer of objective models.
Object& BuildDepot();
/// The same for a tank's gun: what shells strike is a trigger on that layer, a little larger than the solid
/// child that tanks run into and shells pass.
Object& BuildShelledDepot();

}  // namespace bw
