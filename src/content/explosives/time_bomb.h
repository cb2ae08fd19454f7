#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace bw {

/// A bundle of dynamite with a clock, standing on its origin.
MeshPtr BombMesh();

/// A hidden bomb at the origin. Put it at the height of the ground; showing it starts its minute, the
/// countdown on the HUD and the bomb button.
Object& BuildBomb();

}  // namespace bw
