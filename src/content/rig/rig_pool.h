#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Indices of the rig's object pool. Index 0 stands for a shot that hits at once, so no weapon launches it.
namespace RigPool {
inline constexpr int Marks = 0, Casings = 1, Grenades = 2, Rockets = 3, LaunchedGrenades = 4, Arrows = 5;
}  // namespace RigPool

/// Of the crossbow's bolt, in kilograms.
inline constexpr float kRigBoltMass = 0.1f;

/// The templates of the pool's entries, by index.
std::vector<Template> RigPoolTemplates();

}  // namespace bw
