#pragma once

#include "content/hud/objective_panel.h"

// Lines and readouts for the two missions whose rules have none.
namespace bw {

class EnemyTankCount;
class KillAllEnemies_EnemiesInstantiatingMission;
class TankerCount;

/// Returns the line's text.
Label& TrackWaves(ObjectivePanel& panel, KillAllEnemies_EnemiesInstantiatingMission& mission);
/// By itself the last wave ends the level. After this, the level waits for every line of the panel.
void AwaitOtherLines(KillAllEnemies_EnemiesInstantiatingMission& mission);

/// Call it once the tankers are below the counter. Returns the line's text.
Label& TrackTankers(ObjectivePanel& panel, TankerCount& counter);
/// By itself the last tanker ends the level. After this, the level waits for every line of the panel.
void AwaitOtherLines(TankerCount& counter);

/// Call it once the tanks are below the counter. Returns the line's text.
Label& TrackTanks(ObjectivePanel& panel, EnemyTankCount& counter);
/// By itself the last tank ends the level. After this, the level waits for every line of the panel.
void AwaitOtherLines(EnemyTankCount& counter);

}  // namespace bw
