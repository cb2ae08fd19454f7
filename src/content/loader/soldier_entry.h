#pragma once

#include "content/loader/level_build.h"
#include "content/soldiers/soldier.h"

namespace bw {

/// A rifleman when it is missing.
SoldierKind ReadSoldierKind(const Value& kind);

/// Points where soldiers appear, `secondsApart` if that is there. They are marked on the plan.
Reinforcements ReadReinforcements(LevelBuild& level, const Value& points, const Value& secondsApart);

/// Builds the enemy that `entry` describes as a child of the level's root, names him and marks him and his
/// route on the plan. What `entry` does not say about his kind, gun, facing, orders, sight and the slow
/// bullet, `squad` may; it can be `entry` again.
Object& BuildEnemy(LevelBuild& level, const Value& entry, const Value& squad, bool mainObjective = false);

}  // namespace bw
