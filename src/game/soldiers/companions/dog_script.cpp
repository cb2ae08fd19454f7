/*
 * Drives the dog between following the player and killing one soldier. Tick is the centre: it
 * checks that the attack still has a living victim, heads for Target, then follows, runs or bites.
 * The bite is a chain of timed calls, from Bite to AttackFunc to KillEnemy, each started when the
 * clip before it should end. EndAttack closes an attack by cancelling that chain, rearming the
 * once-only flags and making the player the target again.
 */
#include "game/soldiers/companions/dog_script.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/shapes.h"
#include "engine/render/particle_emitter.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/hud/button_controller.h"
#include "game/player/takedowns/active_player_stealth.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_sigth.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/allies_behavior.h"

namespace bw {
namespace {

constexpr float kBiteDistance = 1.5f;
constexpr float kNoticedWithin = 7;
constexpr float kAlarmRange = 20;
constexpr float kSecondSprayDelay = 1.8f;
constexpr float kStepBack = 0.4f;

}  // namespace

void DogScript::AwakeInit() {
    Instance = this;
    anim = Get<ClipPlayer>();
    TakeAgent();
}

void DogScript::Tick() {
    if (!object().activeInScene()) return;
    agent->SetEnabled(true);
    // During a takedown the dog stands still; nothing below runs, so its attack state is kept for
    // afterwards.
    if (Stealth::IsKilling()) {
        FadeTo("Idled");
        agent->speed = 0;
        return;
    }
    if (DieWithPlayer()) return CancelBite();
    // Comes before HeadForTarget, so that the dog heads for the player in this very step and not
    // for a dead man.
    if (AttackMode && !victim()) EndAttack();

    HeadForTarget();
    const bool arrived = pathComplete();
    if (!AttackMode) return Follow(arrived);
    TargetToPlayer = true;
    // Once it has him it stays on him, wherever his fall or its own leap takes them.
    arrived || !OnlyOnceAttackFunc ? Bite(*victim()) : RunAt(*victim());
}

// Empty without an attack, a target with an EnemyAI, or life in him. Others may kill him at any
// time, so the callers ask anew.
Ref<CharacterStats> DogScript::victim() const {
    const Ref<CharacterStats> record = AttackMode && Target ? Target->Get<CharacterStats>() : nullptr;
    return record && record->Get<EnemyAI>() && !EnemyKillBookkeeping::IsCorpse(*record) ? record : nullptr;
}

void DogScript::RunAt(CharacterStats& enemy) {
    // Takes away the player's chance of a takedown from behind on this man, prompt included. The
    // component is destroyed, so later steps skip this.
    if (const Ref<ActivePlayerStealth> fromBehind = enemy.object().GetInTree<ActivePlayerStealth>()) {
        ButtonController::Instance->StealthKillObj->SetActive(false);
        DestroyComponent(fromBehind);
    }
    agent->speed = AttackRunSpeed;
    agent->stopDistance = kBiteDistance;
    // Within 7 units he notices the dog and makes it his target. The bark and his standing up
    // happen once, the alarm in each step at this range.
    if (distance < kNoticedWithin) {
        if (std::exchange(OnlyOnceSound, false)) {
            enemy.crouch = false;
            SoundEffectsHelper::Instance->DogBarkSoundEffect();
        }
        enemy.Get<EnemyAI>()->target = Get<CharacterStats>();
        enemy.Get<AlliesBehavior>()->AlertEveryoneInsideRange(kAlarmRange);
    }
    FadeTo("Run");
}

// Called in each step from the first bite to the kill, which holds the soldier in place and in his
// bitten pose. The exchanged flags keep sounds, clips and timers to one start per attack.
void DogScript::Bite(CharacterStats& enemy) {
    enemy.Get<CapsuleShape>()->SetEnabled(false);
    enemy.DogAttacking = true;
    enemy.StopMoving();
    enemy.Get<EnemyAI>()->aiStates = EnemyAI::AIstates::alert;
    enemy.Get<AnimationController>()->Play("DogBite");
    if (std::exchange(OnlyOnceSound2, false)) {
        SoundEffectsHelper::Instance->EnemyDogBiteSoundEffect();
        Schedule(&DogScript::BloodEffectFunc, kSecondSprayDelay);
    }
    // Clearing this flag also makes Tick go on biting when the dog is no longer at its goal.
    if (std::exchange(OnlyOnceAttackFunc, false)) {
        FadeTo("Attack");
        BloodEffectFunc();
        // The kill comes after both clips: if they last 1 and 0.8 seconds, he dies 1.8 seconds
        // after the bite.
        Schedule(&DogScript::AttackFunc, anim->Length("Attack"));
    }
}

void DogScript::BloodEffectFunc() {
    BloodEffect->Play();
}

void DogScript::AttackFunc() {
    BloodEffectFunc();
    object().MoveLocally(-kForward * kStepBack);
    anim->Play("Attack Jump");
    Schedule(&DogScript::KillEnemy, anim->Length("Attack Jump"));
}

// He may have died by another hand while the clips played, hence the check. The record is held in
// a local because the steps below end his life, which victim() tests. RegistryStep comes before
// DeathStep, since KillCharacter expects him to be off the registry.
void DogScript::KillEnemy() {
    using namespace EnemyKillBookkeeping;
    const Ref<CharacterStats> enemy = victim();
    if (!enemy) return;
    AllyForgetStep(*enemy);
    AutoAimStepIfLocked(enemy->object());
    ObjectiveStep(*enemy);
    MinimapStep(enemy->object(), MinimapItems::Both);
    HealthStep(*enemy, 0);
    DogSigth::Instance->Forget(*enemy);
    enemy->Get<AnimationController>()->Set("Dead", true);
    CounterStep(*enemy);
    ColliderStep(*enemy);
    RegistryStep(*enemy);
    DeathStep(*enemy);
    ForgetStep(*enemy);
    EndAttack();
}

// KillEnemy strikes whoever is the victim when it fires, so a timer left over from an old attack
// could kill the next target too early.
void DogScript::CancelBite() {
    Cancel(&DogScript::BloodEffectFunc);
    Cancel(&DogScript::AttackFunc);
    Cancel(&DogScript::KillEnemy);
}

void DogScript::EndAttack() {
    CancelBite();
    // Undoes the short stopping distance that RunAt set for the bite.
    agent->stopDistance = DefaultStoppingDistance;
    AttackMode = false;
    OnlyOnceSound = OnlyOnceSound2 = OnlyOnceAttackFunc = TargetToPlayer = true;
    Target = Player;
}

}  // namespace bw
