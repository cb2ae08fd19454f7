/*
 * Steps, holds, frees, unlists, unparents or hides soldiers by the group. The components do not
 * call one another. Most do their work once, at the start, while EnemyAI_Optimization keeps a
 * routine running and DisableEnemies waits for its two public methods to be called.
 */
#include "game/soldiers/soldier_groups.h"

#include "engine/addons/minimap/radar.h"
#include "engine/animation/animation_controller.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"

namespace bw {
namespace {

constexpr float kGroupStartDelay = 1;
constexpr float kGroupStepSeconds = 0.03f;
constexpr float kNearThePlayer = 70;

}  // namespace

void EnemyAI_Optimization::OnStart() {
    // The list is taken once and replaces whatever was in it; soldiers who join the tree later are
    // not stepped.
    Enemies = object().GetAllInTree<EnemyAI>();
    Schedule(&EnemyAI_Optimization::startCor, kGroupStartDelay);
}

Routine EnemyAI_Optimization::update() {
    while (true) {
        for (const Ref<EnemyAI>& soldier : Enemies) {
            // Death switches the brain off.
            if (soldier && soldier->live() && soldier->charStats->health > 0) soldier->Tick();
        }
        co_await Wait(kGroupStepSeconds);
    }
}

void DisableEnemies::DeactiveFunc() {
    // An inactive group does not claim the instance; of several active ones, the last to run this
    // holds it.
    if (object().activeInScene()) Instance = this;
}

void DisableEnemies::DisableEnemiesFunc() {
    for (const Object* soldier : object().children()) {
        if (soldier->Get<AnimationController>()) SetSoldierMoving(*soldier, false);
    }
}

void DisableEnemies::EnableEnemiesFunc() {
    for (const Object* soldier : object().children()) {
        SetSoldierMoving(*soldier, true);
        if (const Ref<RadarItem> marker = soldier->Get<RadarItem>()) marker->SetEnabled(true);
    }
}

void RemoveTheseEnemiesFromEnemyAI::OnStart() {
    for (const Ref<Object>& soldier : Enemies) {
        if (!soldier) continue;
        DestroyComponent(soldier->Get<RadarItem>());
        const Ref<EnemyAI> brain = soldier->Get<EnemyAI>();
        // A soldier without a brain or a manager loses only his radar marker.
        if (brain && brain->enManager) brain->enManager->Unregister(*brain);
    }
}

// Each pass shortens the list of children, so child 0 is the next one; a rising index would skip
// every second child.
void UnparentEnemies::OnStart() {
    while (object().childCount() > 0) object().child(0).SetParent(nullptr);
}

void DeativateObjWhichIsNotCloserToPlayer::OnStart() {
    for (Object* child : object().children()) {
        // With no distance to be had, infinity stands in and the child stays visible.
        if (PlayerOrGunner::DistanceFrom(*child).value_or(kInfinity) < kNearThePlayer)
            child->SetActive(false);
    }
}

}  // namespace bw
