#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Empties an enemy tank's health, counts it, swaps it for its wreck and destroys it. Returns false, having
/// done nothing, when it is wrecked already.
bool KillEnemyTank(Object& tank);

}  // namespace bw
