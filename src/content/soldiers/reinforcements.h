#pragma once

#include "content/soldiers/soldier.h"
#include "game/soldiers/spawners/enemies_instantiation.h"

namespace bw {

/// What a level with enemy soldiers needs once: the "Enemy Manager", with the registry and the service that
/// sends a soldier of this kind for every call and every trigger volume.
Object& BuildSoldierServices(SoldierKind reinforcement = SoldierKind::Rifleman);

/// Soldiers who hunt the player from the moment they appear.
Template ReinforcementTemplate(SoldierKind kind, bool counted = false);

EnemiesInstantiation BuildSpawnList(const Reinforcements& reinforcements);

/// A box standing on `position` that calls the reinforcements when the player first enters it.
Object& BuildReinforcementTrigger(Vec3 position, float yaw, Vec3 size, const Reinforcements& reinforcements);

/// Sends out a mixed wave each time it is armed. It has a small collider, by which an alarm finds it.
Object& BuildSpawner(Vec3 position, int waveSize, float secondsApart = 1.5f);

}  // namespace bw
