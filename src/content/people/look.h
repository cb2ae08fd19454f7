#pragma once

#include "engine/render/mesh.h"

namespace bw {

/// Who a person is, as far as the eye can tell.
enum class Look { Player, Ally, Rifleman, PistolSoldier, Officer, Boss, Scientist, Hostage };
inline constexpr int kLookCount = 8;
inline constexpr int kHostageVariants = 4;

/// The whole person as one mesh, skinned to HumanSkeleton(). Built on first use. Hostages come in
/// kHostageVariants, so that men held together are not one man repeated; any other look has one variant.
MeshPtr PersonMesh(Look look, int variant = 0);

}  // namespace bw
