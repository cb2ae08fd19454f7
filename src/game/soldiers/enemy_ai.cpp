/*
 * Runs a soldier's brain, a state machine that steps his sight, his record and then the behaviour
 * of his current state. An enemy registers with EnemiesManager when he starts and is stepped
 * through Tick, while one with PlayerSoldier set steps himself each frame; both end up in
 * LessUpdate. Tick switches off the animation and agent of a living enemy who is out of range, and
 * LessUpdate switches them on again. The first sighting is noted once, for the callouts.
 */
#include "game/soldiers/enemy_ai.h"

#include <array>

#include "engine/animation/animation_controller.h"
#include "engine/navigation/path_agent.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/level/temp_game_manager.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/behaviours/chase_behavior.h"
#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/player_or_gunner.h"
#include "game/soldiers/senses/allies_behavior.h"
#include "game/soldiers/senses/enemy_sight_sphere.h"
#include "game/soldiers/spawners/instantiating_enemies.h"
#include "game/soldiers/unit_control.h"

namespace bw {
namespace {

constexpr float kActiveRange = 60;

}  // namespace

// The names are looked up by the enumerator's number, so they must keep the order of AIstates. A
// number past the end makes at() throw.
std::string_view NameOf(EnemyAI::AIstates state) {
    constexpr std::array kNames{"patrol", "chase",  "alert", "onAlertBehaviours", "hastarget", "deciding",
                                "cover",  "attack", "dead"};
    return kNames.at(static_cast<size_t>(state));
}

void SetSoldierMoving(const Object& soldier, bool moving) {
    if (const Ref<AnimationController> anim = soldier.Get<AnimationController>()) anim->SetEnabled(moving);
    if (const Ref<PathAgent> agent = soldier.Get<PathAgent>()) agent->SetEnabled(moving);
}

// Also done at creation: an alarm may reach a soldier before he has started.
void EnemyAI::LinkParts() {
    plControl = Get<UnitControl>();
    charStats = Get<CharacterStats>();
    ikHandler = Get<AI::IKHandler>();
    commonBehaviors = Get<CommonBehavior>();
    chaseBehavior = Get<ChaseBehavior>();
    attackBehavior = Get<AttackBehavior>();
    alliesBehavior = Get<AlliesBehavior>();
    sightSphere = object().GetInTree<EnemySightSphere>();
}

void EnemyAI::OnStart() {
    // AttackingSound and ActiveRange are shared by all soldiers, so each one who starts sets them
    // for everybody.
    OnlyOnce = AttackingSound = true;
    ActiveRange = kActiveRange;
    LinkParts();
    // A clone keeps the alert state he was given before he started.
    if (!Clone) charStats->alert = false;
    charStats->Init();

    if (PlayerSoldier) {
        PlayerSoldr = object();
    } else {
        enManager = EnemiesManager::GetInstance();
        enManager->AllEnemies.emplace_back(this);
        EnemiesManager::RunUpdate = true;
    }

    if (commonBehaviors) commonBehaviors->Init();
    if (chaseBehavior) chaseBehavior->Init();
    if (attackBehavior) attackBehavior->Init();
    if (alliesBehavior) alliesBehavior->Init();
    if (sightSphere) sightSphere->Init();
}

void EnemyAI::OnFrame() {
    if (PlayerSoldier) LessUpdate();
}

void EnemyAI::Tick() {
    // OnFrame already steps such a soldier; going on here would step him twice.
    if (PlayerSoldier) return;
    // When there is no distance to be had, the last one stays in force.
    Dist = PlayerOrGunner::DistanceFrom(object()).value_or(Dist);
    // At a distance of 75, beyond the range of 60, he is still stepped in full while a cutscene
    // runs.
    EnemyInRange = Dist < ActiveRange || !TempGameManager::CutsceneOver;
    if (EnemyInRange) return LessUpdate();

    // An enemy out of range whose health is gone keeps his animation and agent, and his record is
    // still stepped, so his death is not left hanging. A living one stands still.
    const bool falling = charStats->health <= 0;
    SetSoldierMoving(object(), falling);
    if (falling) charStats->Tick();
}

void EnemyAI::LessUpdate() {
    // A target who is dead or out of sight sends him back to the has-target state before anything
    // else in this step uses it.
    if (PlayerSoldier && target && (target->health <= 0 || !sightRaycasts())) AI_State_HasTarget();

    AnimationController& anim = *Get<AnimationController>();
    if (PistolEnemy && target) anim.Set("DisableIK", false);
    // The animation may still be off from a Tick out of range.
    if (!anim.enabled()) SetSoldierMoving(object(), true);

    // Sight and record come before the state, so the state acts on what this step has found.
    if (sightSphere) sightSphere->Tick();
    charStats->Tick();
    RunState();
    // Tested after RunState, so a change of state made there gives up the cover in the same step.
    if (aiStates != AIstates::cover && aiStates != AIstates::attack) attackBehavior->LeaveCover();
}

void EnemyAI::RunState() {
    switch (aiStates) {
        case AIstates::patrol:
            if (commonBehaviors) commonBehaviors->PatrolBehaviour();
            return TargetAvailable();
        case AIstates::chase:
            // One with PlayerSoldier set looks for a target first and goes towards the player only
            // while he has none.
            if (!PlayerSoldier) return ChaseAsEnemy();
            TargetAvailable();
            if (!target) chaseBehavior->GoTowardsPlayer();
            return;
        case AIstates::alert: return TargetAvailable();
        // The sighting is noted first, since the behaviour may change the state or the target.
        case AIstates::hastarget: NoteFirstSighting(); return attackBehavior->HasTargetBehaviour();
        case AIstates::deciding: return attackBehavior->DecideAttackBehaviorByStats();
        case AIstates::cover: return attackBehavior->CoverBehavior();
        case AIstates::attack: return Attack();
        case AIstates::onAlertBehaviours:
        case AIstates::dead: return;
    }
}

void EnemyAI::ChaseAsEnemy() {
    // Using up OnlyOnce here means that NoteFirstSighting does nothing for this soldier
    // afterwards.
    if (OnlyOnce && target) {
        EnemyCanStealth = false;
        NoteCalloutDistance();
        OnlyOnce = false;
    }
    TargetAvailable();
    chaseBehavior->ChaseBehaviour();
}

void EnemyAI::NoteFirstSighting() {
    if (!std::exchange(OnlyOnce, false) || PlayerSoldier || !target) return;
    AttackingSound = true;
    NoteCalloutDistance();
}

void EnemyAI::Attack() {
    if (PlayerSoldier || !target) return;
    // While AttackingSound is off, OnlyOnce2 is kept, so the callout waits for a later attack step
    // instead of being lost.
    if (OnlyOnce2 && AttackingSound) {
        if (SoundEffectsHelper::Instance) SoundEffectsHelper::Instance->EnemySpotPlayer();
        OnlyOnce2 = false;
    }
    // From cover the step ends here and disableIK is left as it was; only an attack in the open
    // clears it.
    if (charStats->hasCover) return attackBehavior->AttackFromCover();
    attackBehavior->AttackBehaviour();
    ikHandler->disableIK = false;
}

void EnemyAI::NoteCalloutDistance() const {
    distance = PlayerOrGunner::DistanceFrom(object()).value_or(distance);
}

void EnemyAI::CallReinforcements() {
    // The request is taken before the spawner is looked for, so it is used up even when there is
    // none.
    if (!std::exchange(enemiesInstantiation.InstantiateEnemy, false) || !InstantiatingEnemies::Instance)
        return;
    // Set before the call, so that the spawner knows who asked.
    InstantiatingEnemies::Instance->EnemyRef = this;
    InstantiatingEnemies::Instance->InstantiateEnemiesFunc();
}

}  // namespace bw
