#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The enemy tank that `part` belongs to: the part itself when it is a tank's root, else its parent when
/// that is one; null for anything else, above all for the group that counts the tanks.
Ref<Object> EnemyTankOf(Object& part);

/// Empties an enemy tank's health, counts it, swaps it for its wreck unless `wreck` is clear, and destroys
/// it. Returns false, having done nothing, when it is wrecked or counted already.
bool KillEnemyTank(Object& tank, bool wreck = true);

}  // namespace bw
