#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {

struct GunModel;

inline constexpr int kRigSlotCount = 16;

/// What the rig's shots pass: the arms and weapons, the player, casings and the lean collider.
inline constexpr LayerMask kRigShotMask = LayerMask::AllBut(
    {kUnqueriedLayer, KitLayer::ViewModel, KitLayer::Player, KitLayer::Cartridge, KitLayer::Lean});

/// Every weapon of the rig as a child of `holder`, in slot order, each hidden until it is chosen. Slot 0
/// is the frag grenade; 1 to 3 are sidearms and the rest primary weapons, which the shop's choices give.
std::vector<Ref<Object>> BuildRigWeapons(Object& holder);

/// The model of the gun in a slot, for the figure that carries it in the outside view; none for the grenade.
const GunModel* RigSlotModel(int slot);

/// The frag grenade, in the hand and thrown.
MeshPtr RigGrenadeMesh();

}  // namespace bw
