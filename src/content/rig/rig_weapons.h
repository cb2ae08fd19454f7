#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

struct GunModel;

inline constexpr int kRigSlotCount = 16;

/// Indices of the rig's object pool. Index 0 stands for a shot that hits at once, so no weapon launches it.
namespace RigPool {
inline constexpr int Marks = 0, Casings = 1, Grenades = 2, Rockets = 3, LaunchedGrenades = 4, Arrows = 5;
}  // namespace RigPool

/// Every weapon of the rig as a child of `holder`, in slot order, each hidden until it is chosen. Slot 0
/// is the frag grenade; 1 to 3 are sidearms and the rest primary weapons, which the shop's choices give.
std::vector<Ref<Object>> BuildRigWeapons(Object& holder);

/// The model of the gun in a slot, for the figure that carries it in the outside view; none for the grenade.
const GunModel* RigSlotModel(int slot);

/// The templates of the pool's entries, by index.
std::vector<Template> RigPoolTemplates();

}  // namespace bw
