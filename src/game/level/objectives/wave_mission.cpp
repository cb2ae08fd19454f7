/*
 * Spawns waves in turn and wins the level after the last. StartInstantiation launches the first;
 * from then on OnFrame waits until SpawnWave has finished and the registry is empty, and launches
 * the next or schedules the win. `spawning_` and `Index` carry the state between the two.
 */
#include "game/level/objectives/wave_mission.h"

#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"
#include "game/soldiers/spawners/instantiating_enemies.h"

namespace bw {
namespace {

using Mission = KillAllEnemies_EnemiesInstantiatingMission;

constexpr float kFirstWaveDelay = 1;
constexpr float kCompletionDelay = 2;
constexpr float kEverywhere = 100000;

}  // namespace

void Mission::OnStart() {
    Instance = this;
    Show(DisablingObjects, false);
    Show(EnablingObjects, false);
    Schedule(&Mission::StartInstantiation, kFirstWaveDelay);
}

void Mission::StartInstantiation() {
    Index = 0;
    KillAllEnemiesInstantiateFunc();
    EnemyAI::ActiveRange = kEverywhere;
}

void Mission::KillAllEnemiesInstantiateFunc() {
    if (!spawning_ && Index < std::ssize(enemiesInstantiation)) StartRoutine(&Mission::SpawnWave);
}

Routine Mission::SpawnWave() {
    spawning_ = true;
    // A copy, so that the loop does not depend on the list of waves across its waits.
    const EnemiesInstantiation wave = enemiesInstantiation[Index];
    for (const Ref<Object>& point : wave.PositionsOfInstantiation) {
        EnemiesManager::RunUpdate = false;
        EnemyObj = Spawn(InstantiateEnemyObj, point->position());
        LaunchAfter(*EnemyObj, PlayerOrGunner::Record());
        co_await Wait(wave.DelayBetweenInstantation);
        EnemyObj = nullptr;
    }
    ++Index;
    spawning_ = false;
}

void Mission::OnFrame() {
    // `Index` is 0 until the first wave is out, which keeps the empty registry before it from
    // counting as a victory.
    if (!spawning_ && Index >= 1 && EnemiesManager::GetInstance()->AllEnemies.empty()) {
        if (Index < std::ssize(enemiesInstantiation)) {
            InstantiateEnemies = true;
            KillAllEnemiesInstantiateFunc();
        } else {
            // Makes the condition above fail from the next frame on, so the win is scheduled once.
            Index = 0;
            Schedule(&Mission::GameComplete, kCompletionDelay);
        }
    }
    EnemyAI::ActiveRange = kEverywhere;  // Each newcomer sets it back to 60.
}

void Mission::GameComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
