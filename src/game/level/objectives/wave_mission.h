#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/soldiers/spawners/enemies_instantiation.h"

namespace bw {

/// A survival mission: waves of soldiers who come for the player, each once the registry is empty. The level
/// is won when the last is dead, so no other soldier may be in it.
class KillAllEnemies_EnemiesInstantiatingMission final : public Component {
public:
    static inline Ref<KillAllEnemies_EnemiesInstantiatingMission> Instance;

    std::vector<EnemiesInstantiation> enemiesInstantiation;  ///< The waves.
    Template InstantiateEnemyObj;
    std::vector<Ref<Object>> DisablingObjects, EnablingObjects;  ///< Both are hidden at the start.
    Ref<Object> ifMachineGunner;  ///< Stands for the player where he has no soldier.

    Ref<Object> EnemyObj;             ///< The newcomer, until the wait after him is over.
    int Index = 0;                    ///< Waves that have finished spawning.
    bool InstantiateEnemies = false;  ///< A wave after the first has begun.

    void StartInstantiation();
    void KillAllEnemiesInstantiateFunc();
    void GameComplete();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine SpawnWave();

    bool spawning_ = false;
};

}  // namespace bw
