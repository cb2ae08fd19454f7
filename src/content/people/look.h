#pragma once

#include "engine/render/mesh.h"

namespace bw {

/// Who a person is, as far as the eye can tell.
enum class Look { Player, Ally, Rifleman, PistolSoldier, Officer, Boss, Scientist, Hostage };
inline constexpr int kLookCount = 8;

/// The whole person as one mesh, skinned to HumanSkeleton(). Built on first use.
MeshPtr PersonMesh(Look look);

}  // namespace bw
