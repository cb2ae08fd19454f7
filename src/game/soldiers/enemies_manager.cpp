/*
 * Steps the registered soldiers in small batches, so that a frame's cost depends on enemyBudget
 * and the priority list and not on how many soldiers there are. Each frame collects a batch,
 * settles the callouts, then ticks the batch and the priority soldiers outside it. As the callouts
 * are settled before the ticks, a fight that a batch shows is heard from the next frame on.
 * Freezing halts this whole sequence.
 */
#include "game/soldiers/enemies_manager.h"

#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "game/level/objectives/wave_mission.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/temp_game_manager.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/player_or_gunner.h"

namespace bw {
namespace {

/// After the player and the wave mission, which it looks for when it starts.
constexpr int kSchedulerStepOrder = 100;

bool Lists(const std::vector<Ref<EnemyAI>>& list, Ref<EnemyAI> soldier) {
    return std::ranges::find(list, soldier) != list.end();
}

/// An entry whose soldier is gone is never due.
bool IsDue(const Ref<EnemyAI>& soldier) {
    if (!soldier) return false;
    // A soldier for whom there is no distance is not due, even during a cutscene. Otherwise a
    // running cutscene makes live soldiers due however far away they are.
    const std::optional<float> distance = PlayerOrGunner::DistanceFrom(soldier->object());
    return distance && soldier->live() &&
           (*distance < EnemyAI::ActiveRange || !TempGameManager::CutsceneOver);
}

}  // namespace

EnemiesManager::EnemiesManager() {
    SetStepOrder(kSchedulerStepOrder);
}

Ref<EnemiesManager> EnemiesManager::GetInstance() {
    if (!instance) instance = Object::Make("Enemy Manager").Add<EnemiesManager>();
    return instance;
}

void EnemiesManager::OnStart() {
    Instance = this;
    RunUpdate = EnemyCanShoot = true;
    scheduling_ = PlayerControl::Instance || KillAllEnemies_EnemiesInstantiatingMission::Instance;
}

void EnemiesManager::OnFrame() {
    // The player's record, or the waves that stand in for it, may wake after the registry.
    scheduling_ =
        scheduling_ || PlayerControl::Instance || KillAllEnemies_EnemiesInstantiatingMission::Instance;
    // Once scheduling_ is true it stays so, even if the player's record goes away later.
    if (!scheduling_ || EnemyFreezesOrNot) return;
    myUpdate();
    UpdateCallouts();
    Ticking();
}

void EnemiesManager::SetUrgent(EnemyAI& soldier, bool urgent) {
    // Asking twice for the same soldier leaves a single entry, so one removal is enough.
    if (!urgent) {
        std::erase(overrideUpdateOrder, Ref<EnemyAI>(soldier));
    } else if (!Lists(overrideUpdateOrder, soldier)) {
        overrideUpdateOrder.emplace_back(soldier);
    }
}

void EnemiesManager::Unregister(EnemyAI& soldier) {
    // He leaves the current batch too, so a soldier removed while Ticking runs gets no step later
    // in that frame.
    for (auto* list : {&overrideUpdateOrder, &toTick, &AllEnemies}) std::erase(*list, Ref<EnemyAI>(soldier));
}

void EnemiesManager::myUpdate() {
    toTick.clear();
    // The budget counts entries looked at, not soldiers found due. With 12 entries and a budget of
    // 5, the batches cover 0 to 4, 5 to 9, then 10 and 11, and the next one begins at 0 again.
    for (int taken = 0; taken < enemyBudget; ++taken, ++enemyIndex) {
        if (enemyIndex >= std::ssize(AllEnemies)) {
            enemyIndex = 0;  // A batch never wraps round.
            return;
        }
        if (IsDue(AllEnemies[enemyIndex])) toTick.push_back(AllEnemies[enemyIndex]);
    }
}

void EnemiesManager::UpdateCallouts() {
    const Ref<SoundEffectsHelper> sounds = SoundEffectsHelper::Instance;
    // A fight needs both a soldier with a target now and a batch that has shown one. Writing the
    // result back to AttackSoundOrNot below ends the fight once no soldier has a target, until a
    // batch shows another.
    const bool fighting = ActiveSound() && AttackSoundOrNot;
    if (sounds && !fighting) sounds->StopEnemySounds();
    // StartSound is cleared below while the fight lasts, so the cycle is started once per fight
    // unless enableSound asks for it again.
    if (sounds && fighting && StartSound) sounds->HandlingEnemySounds();
    AttackSoundOrNot = EnemyAI::AttackingSound = fighting;
    StartSound = !fighting;
}

// A step may change either list, so both are walked by index. The batch holds only soldiers who were there
// when it was made this frame, and destruction waits for the frame's end.
void EnemiesManager::Ticking() {
    for (size_t i = 0; i < toTick.size(); ++i) {
        EnemyAI& soldier = *toTick[i];
        soldier.Tick();
        // A soldier who is alone in his batch does not start the callouts.
        if (soldier.target && soldier.EnemyInRange && toTick.size() >= 2) AttackSoundOrNot = true;
    }
    // The exchange sets the flag again, so clearing it skips the priority list for one frame only.
    if (!std::exchange(RunUpdate, true)) return;
    for (size_t i = 0; i < overrideUpdateOrder.size(); ++i) {
        const Ref<EnemyAI> soldier = overrideUpdateOrder[i];
        // A soldier already in the batch would otherwise get two steps in one frame. No range is
        // tested here; his own Tick does that.
        if (soldier && soldier->live() && !Lists(toTick, soldier)) soldier->Tick();
    }
}

void EnemiesManager::FreezeEnemies() {
    EnemyFreezesOrNot = true;
    for (const Ref<EnemyAI>& soldier : AllEnemies) {
        if (!soldier) continue;
        // This is the soldier's own flag, not the static one of the same name that governs the
        // priority list.
        soldier->RunUpdate = false;
        soldier->Get<AnimationController>()->speed = 0;
        soldier->Get<PathAgent>()->SetEnabled(false);
    }
}

void EnemiesManager::UnFreezeEnemies() {
    EnemyFreezesOrNot = false;
    for (const Ref<EnemyAI>& soldier : AllEnemies) {
        if (!soldier) continue;
        soldier->RunUpdate = true;
        soldier->Get<AnimationController>()->speed = 1;
        soldier->Get<PathAgent>()->Resume();
        soldier->Get<PathAgent>()->SetEnabled(true);
    }
}

bool EnemiesManager::ActiveSound() {
    NoEnemyAlert = std::ranges::any_of(
        AllEnemies, [](const Ref<EnemyAI>& soldier) { return soldier && soldier->target; });
    return NoEnemyAlert;
}

}  // namespace bw
