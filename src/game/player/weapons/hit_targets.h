#pragma once

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

// What every gun of the player's does alike to the things it hits.

/// The record on `object`, unless he is dead.
Ref<CharacterStats> Alive(Ref<Object> object);
/// The same, unless the dog has him.
Ref<CharacterStats> Shootable(Object& object);

/// Wrecks `struck` if it is a tanker among the objectives, and moves on to the next point.
void HitObjectiveTanker(Object& struck);

void KillScientist(Object& scientist);

/// Blows up the fuel tanker that `part` belongs to, and kills the soldiers around it; with `alarm`, each
/// warns his comrades first. Returns whether it was the last tanker.
bool BlowUpTanker(Object& part, bool alarm);
inline constexpr float kLastTankerCompletionDelay = 3;

void HitGunner(Object& gunner);

}  // namespace bw
