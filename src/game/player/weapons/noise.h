#pragma once

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// Puts a soldier on full alert and sends him after `quarry`. One without a brain is only alerted.
void SendAfter(CharacterStats& soldier, Ref<CharacterStats> quarry);

/// Who hears a noise.
enum class Listeners { Combatants, AnyTeam };

/// A noise at `origin`: calm soldiers within `range` go after `quarry`, and turrets aim at `turretTarget`.
void MakeNoise(Vec3 origin, float range, Ref<CharacterStats> quarry, Ref<Object> turretTarget,
               Listeners listeners = Listeners::Combatants);

/// Each enemy soldier within `reach` of `origin` alarms his comrades within `alarmRange`.
void AlarmSoldiersAround(Vec3 origin, float reach, float alarmRange);

}  // namespace bw
