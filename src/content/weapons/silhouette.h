#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/mesh.h"

namespace bw {

/// The mesh seen from its right side (+z points right), white on clear with smooth edges, as large as
/// fits and centred. Tint it where it is drawn.
Bitmap SideSilhouette(const Mesh& mesh, int width, int height);

}  // namespace bw
