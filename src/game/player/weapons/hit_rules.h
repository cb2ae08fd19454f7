#pragma once

#include "engine/physics/physics.h"

namespace bw {

class HandleShooting;

/// What a bullet of the player's firearm does to what it hits: the objectives first, then the first rule
/// that fits the object's record, name, layer or tag.
void ApplyHitRules(HandleShooting& firearm, const Hit& hit, float damage);

/// The simpler rule for the second pistol of a pair.
void ApplySecondPistolRule(const Hit& hit);

}  // namespace bw
