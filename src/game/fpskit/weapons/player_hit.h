#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An arrow spends itself on hanging fruit; a bullet or a blow goes on to the prop's other receiver.
enum class HitBy { Weapon, Arrow };

/// Hands the first-person player's damage to whatever on `struck` takes it, and shows the hit marker.
void DealPlayerHit(Object& struck, float damage, Vec3 direction, Object& attacker, HitBy by);

}  // namespace bw
