/*
 * Sends out a wave of soldiers one at a time. OnFrame spawns one whenever the flag is set; the
 * spawn clears the flag, and a scheduled call sets it again while some of the wave are left. A
 * second after each spawn the latest soldier is sent chasing.
 */
#include "game/soldiers/spawners/instantiate_enemies.h"

#include <array>

#include "engine/navigation/path_agent.h"
#include "engine/scene/world.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kAlertDelay = 1;

}  // namespace

void InstantiateEnemies::OnFrame() {
    // Refilling takes a frame of its own and spawns no one. A wave of 3 counts 2, 1, 0, goes back
    // to 3 and then waits to be armed again.
    if (HowManyEnemiesToInstantiate <= 0) {
        HowManyEnemiesToInstantiate = DefaultEnemyInstantiate;
    } else if (InstantiateEnemy) {
        InstantiateEnemyFunc();
    }
}

void InstantiateEnemies::InstantiateEnemyFunc() {
    const std::array templates{&Enemy1, &Enemy2, &Enemy3};
    enemy = Spawn(*Random().Pick(templates), InstantiatePoint->position());
    enemy->Get<PathAgent>()->SetEnabled(true);
    Schedule(&InstantiateEnemies::AlertEnemy, kAlertDelay);

    InstantiateEnemy = false;
    if (--HowManyEnemiesToInstantiate > 0) {
        Schedule(&InstantiateEnemies::InstantiateOtherEnemy, WaitToInstantiateOtherEnemy);
    }
}

void InstantiateEnemies::AlertEnemy() {
    // He may have been destroyed during the delay.
    if (!enemy) return;
    CharacterStats& record = *enemy->Get<CharacterStats>();
    record.alert = true;
    record.alertLevel = CharacterStats::kFullAlert;
    enemy->Get<EnemyAI>()->AI_State_Chase();
}

}  // namespace bw
