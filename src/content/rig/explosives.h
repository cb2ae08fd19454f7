#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace bw {

class ExplosiveObject;

/// What the kit's blasts reach and what shields from them.
namespace KitBlast {
/// Props, the player, kit soldiers, the game's soldiers and counted gunners, and the chain's fuel tankers.
extern const LayerMask kBlastMask;
/// Walls and the ground.
extern const LayerMask kObstructionMask;
}  // namespace KitBlast

/// Gives a barrel's or a grenade's explosive its masks and, for one from the pool, the pool's index.
void ArmExplosive(ExplosiveObject& explosive, int objectPoolIndex = 0);

/// A red fuel drum that blows up when shot, struck or reached by another blast. Its object stands at the
/// middle of the drum.
Object& PlaceExplosiveBarrel(Vec3 foot, float yaw = 0);

/// A land mine, laid on the ground below `position`, that goes off when someone steps near it or shoots it.
Object& PlaceMine(Vec3 position);

}  // namespace bw
