#pragma once

#include "game/common/minimap_items.h"

namespace bw {

class CharacterStats;

/// The steps around an enemy's death. Each killer takes its own selection, in its own order, and every
/// step skips what is absent. Four rules hold for all killers:
/// - test IsCorpse first, and leave a corpse alone;
/// - whoever kills takes ObjectiveStep and CounterStep, which act at most once for each victim;
/// - whoever takes a soldier's health to 0 takes RegistryStep and DeathStep too;
/// - the registry step comes before the death step.
namespace EnemyKillBookkeeping {

bool IsCorpse(const CharacterStats& record);
/// The record of an enemy soldier who is still alive, on this very object; otherwise none.
Ref<CharacterStats> LivingSoldier(const Object& object);
/// The record of the player, on foot or not; none once he is dead.
Ref<CharacterStats> PlayerRecord();

void HealthStep(CharacterStats& victim, float health);

void AutoAimStep();
/// Only while automatic aiming is on and holds this victim.
void AutoAimStepIfLocked(const Object& victim);

void ObjectiveStep(CharacterStats& victim);

void MinimapStep(const Object& victim, MinimapItems which);

/// On the soldiers' counter.
void CounterStep(CharacterStats& victim);
/// On the second counter, for a turret's gunner.
void GunnerCounterStep(CharacterStats& gunner);

void RegistryStep(const CharacterStats& victim);

void DeathStep(CharacterStats& victim);

/// Keeps the body hittable.
void ColliderStep(const CharacterStats& victim);

/// How far the forget step goes; each includes those before it.
enum class Forget {
    Dog,   ///< The dog and its sight.
    Head,  ///< The head's collider goes off.
    All,   ///< The ally forgets him too.
};
void ForgetStep(CharacterStats& victim, Forget extent = Forget::All);
/// Only the ally's sight.
void AllyForgetStep(CharacterStats& victim);

/// Sends every soldier within `range` of the victim after the player.
void AlarmStep(const Object& victim, float range);

void PointsStep();

}  // namespace EnemyKillBookkeeping

}  // namespace bw
