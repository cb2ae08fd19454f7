#pragma once

#include "game/player/weapons/enemy_kill_bookkeeping.h"

namespace bw {

/// How a bomb's two triggers differ in what they do to a soldier they kill.
struct BombKillSteps {
    EnemyKillBookkeeping::Forget forget;
    MinimapItems minimap;
};

/// Sets a planted bomb off: kills the soldiers within 20 m, wrecks everything within 5 m, hides the bomb
/// and opens the next objective.
void BlastPlantedBomb(Object& bomb, BombKillSteps steps);

}  // namespace bw
