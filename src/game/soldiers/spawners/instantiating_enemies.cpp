/*
 * Spawns reinforcements at the points that a soldier or a trigger volume lists. The caller is put
 * in its own slot of InstantiatingEnemies and a routine is started; both routines share
 * WorkThrough, which empties the slot at the end. LaunchAfter sends each newcomer after the
 * player, if there is one.
 */
#include "game/soldiers/spawners/instantiating_enemies.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/collider.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {

void LaunchAfter(const Object& soldier, Ref<CharacterStats> quarry) {
    EnemyAI& brain = *soldier.Get<EnemyAI>();
    // The target goes in before the state changes, so that the chase finds it set. The soldier
    // must have a brain, a record and an animation controller, as none is checked.
    brain.target = quarry;
    brain.ChangeAIBehaviour("AI_State_Chase", 0);
    CharacterStats& record = *soldier.Get<CharacterStats>();
    record.alert = record.run = true;
    record.alertLevel = CharacterStats::kFullAlert;
    soldier.Get<AnimationController>()->Set("Alert", true);
}

void CollissionEnemyInstantiation::OnTriggerEnter(Collider& other) {
    // OnlyOnce is true until the call is made, so an entry that finds no instance does not use the
    // volume up.
    if (!OnlyOnce || !other.Get<PlayerControl>() || !InstantiatingEnemies::Instance) return;
    InstantiatingEnemies::Instance->colEnemyInstantiation = this;
    InstantiatingEnemies::Instance->ColInstantiateEnemiesFunc();
    OnlyOnce = false;
}

// The source is read afresh at each point, because it may have been replaced or destroyed meanwhile.
template <class Source>
Routine InstantiatingEnemies::WorkThrough(Ref<Source>* source) {
    for (size_t i = 0; *source && i < (*source)->enemiesInstantiation.PositionsOfInstantiation.size(); ++i) {
        const EnemiesInstantiation& list = (*source)->enemiesInstantiation;
        // An empty point spawns no one but still costs its delay.
        if (const Ref<Object> point = list.PositionsOfInstantiation[i]) {
            EnemiesManager::RunUpdate = false;
            EnemyObj = Spawn(InstantiateEnemyObj, point->position());
            if (PlayerControl::Instance)
                LaunchAfter(*EnemyObj, PlayerControl::Instance->Get<CharacterStats>());
        }
        // `list` points into the source and must not be used after this wait. With three points
        // and a delay of 2, soldiers come at 0, 2 and 4 s, and the slot empties at 6 s.
        co_await Wait(list.DelayBetweenInstantation);
        EnemyObj = nullptr;
    }
    *source = nullptr;
}

Routine InstantiatingEnemies::Instantiating() {
    return WorkThrough(&EnemyRef);
}

Routine InstantiatingEnemies::ColInstantiating() {
    return WorkThrough(&colEnemyInstantiation);
}

}  // namespace bw
