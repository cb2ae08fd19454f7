#pragma once

#include "content/hud/objective_panel.h"

// Lines and readouts for the two missions whose rules have none.
namespace bw {

class KillAllEnemies_EnemiesInstantiatingMission;
class TankerCount;

/// Returns the line's text.
Label& TrackWaves(ObjectivePanel& panel, KillAllEnemies_EnemiesInstantiatingMission& mission);

/// Call it once the tankers are below the counter. Returns the line's text.
Label& TrackTankers(ObjectivePanel& panel, TankerCount& counter);
/// By itself the last tanker ends the level. After this, the level waits for every line of the panel.
void AwaitOtherLines(TankerCount& counter);

}  // namespace bw
