#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace bw {

/// Where a man gets into a box of water from dry land: along each of its edges, a metre apart, the ground of
/// the navigation mesh just beyond the edge that lies above the surface and low enough to jump in from. Ask
/// once the mesh is baked.
std::vector<Vec3> FindBanks(const Bounds& water);

}  // namespace bw
