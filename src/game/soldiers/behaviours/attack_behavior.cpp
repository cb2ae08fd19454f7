/*
 * Steps a soldier through sighting, fighting in the open and fighting from cover, and asks EnemyAI
 * for each change of state. Open ground and cover share one burst: either starts it,
 * ShootingBehaviour fires it shot by shot and ends it, and startShooting tells the next step which
 * half to run.
 */
#include "game/soldiers/behaviours/attack_behavior.h"

#include <array>

#include "engine/audio/sound_source.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/behaviours/chase_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/allies_behavior.h"
#include "game/soldiers/timers.h"

namespace bw {
namespace {

constexpr int kPersistentAlert = 6;  ///< From this level on he chases a target that he cannot see.
constexpr int kLongestBurst = 4;
constexpr float kBulletSeconds = 0.1f;
constexpr float kBurstAlarmRange = 10;
constexpr float kRisingSeconds = 1;
constexpr float kHeadStartAfterCover = 2;

struct Rates {
    float inTheOpen;
    float inCover;
};
constexpr std::array kCoverRates{Rates{2, 2.5f}, Rates{5, 3.5f}, Rates{5, 5}};

}  // namespace

void AttackBehavior::Init() {
    ikHandler = Get<AI::IKHandler>();
    enAI_main = Get<EnemyAI>();
    LinkAudioSource();
    // Kept because PickCoverRates overwrites attackRate; FireFromCover restores it when the target
    // is lost from sight.
    attackRateRef = attackRate;
}

Ref<SoundSource> AttackBehavior::LinkAudioSource() {
    if (!audioSource) audioSource = object().GetInTree<SoundSource>();
    return audioSource;
}

CharacterStats& AttackBehavior::record() const {
    return *enAI_main->charStats;
}

void AttackBehavior::HasTargetBehaviour() {
    EnemyAI& brain = *enAI_main;
    record().StopMoving();
    if (brain.sightRaycasts()) {
        brain.AI_State_DecideByStats();
        brain.LookAtTargetIK(brain.lastKnownPosition);
    } else if (brain.PlayerSoldier) {
        if (!brain.Clone) brain.target = nullptr;
        brain.chaseBehavior->GoTowardsPlayer();
    } else if (record().alertLevel >= kPersistentAlert) {
        brain.AI_State_Chase();
        brain.pointOfInterest = brain.lastKnownPosition;
    } else if (Fires(_timerTillNewBehaviour, delayTillNewBehaviour)) {
        brain.AI_State_Normal();
    }
}

void AttackBehavior::DecideAttackBehaviorByStats() {
    Random().Int(0, 2) == 0 ? enAI_main->AI_State_Attack() : enAI_main->AI_State_Cover();
}

void AttackBehavior::AttackBehaviour() {
    // A burst under way is finished before sight is tested again.
    if (startShooting) return ShootingBehaviour();
    if (!enAI_main->sightRaycasts()) {
        DecidePosition = true;
        record().aim = false;
        return enAI_main->AI_State_Chase();
    }
    enAI_main->LookAtTargetIK(enAI_main->lastKnownPosition);
    record().aim = true;
    if (Fires(attackR, attackRate)) BeginBurst();
    // He kneels once per attack; losing sight sets the flag again for the next one.
    if (std::exchange(DecidePosition, false)) record().crouch = true;
}

void AttackBehavior::BeginBurst() {
    startShooting = true;
    timesShot = 0;
    timesToShoot = Random().Int(1, kLongestBurst + 1);
}

void AttackBehavior::ShootingBehaviour() {
    // While shooting is forbidden the burst is only paused, and its counts are kept.
    if (!EnemiesManager::EnemyCanShoot) return;
    if (timesShot >= timesToShoot) {
        startShooting = false;
        return;
    }
    if (!Fires(shootR, shootRate)) return;

    for (const Ref<ParticleEmitter>& effect : muzzleFire) effect->Play();
    if (audioSource) audioSource->Play();
    record().shooting = true;
    ++timesShot;
    Schedule(&AttackBehavior::BulletHit, kBulletSeconds);
    // The alarm goes out on the last shot but one: a burst of 4 raises it at the third shot, and a
    // burst of 1 raises none.
    if (timesShot == timesToShoot - 1) enAI_main->alliesBehavior->AlertEveryoneInsideRange(kBurstAlarmRange);
}

void AttackBehavior::AttackFromCover() {
    startShooting ? FireFromCover() : WaitInCover();
}

void AttackBehavior::WaitInCover() {
    enAI_main->LookAtTargetIK(enAI_main->lastKnownPosition);
    record().run = false;
    record().crouch = true;
    // Stops IKHandler's Tick and its goals while he is down; FireFromCover turns them on again.
    ikHandler->disableIK = true;
    if (!Fires(attackR, coverAttackRate)) return;

    // The cover is judged before each burst, as validCover decides whether he rises here or gives
    // up the slot and seeks another.
    ReEvaluateCover();
    randomCoverAtackrateDecide = true;
    if (validCover) {
        record().crouch = false;
        _delayAnim = 0;
        return BeginBurst();
    }
    record().aim = false;
    _curTries = 0;
    LeaveCover();
    enAI_main->AI_State_Cover();
}

void AttackBehavior::FireFromCover() {
    ikHandler->disableIK = false;
    enAI_main->LookAtTargetIK(enAI_main->lastKnownPosition);
    record().aim = true;
    // The clock was zeroed as he rose, so neither sight nor fire counts during the first second.
    if (!RunsPast(_delayAnim, kRisingSeconds)) return;

    if (!enAI_main->sightRaycasts()) {
        attackRate = attackRateRef;
        randomCoverAtackrateDecide = true;
        startShooting = record().aim = false;
        // Starts the next wait part way through: against a cover rate of 5 seconds, 3 remain.
        attackR = kHeadStartAfterCover;
        timesShot = 0;
        return enAI_main->AI_State_Chase();
    }
    ShootingBehaviour();
    // WaitInCover sets the flag again, so new rates are drawn once per burst and not at every
    // step.
    if (std::exchange(randomCoverAtackrateDecide, false)) PickCoverRates();
}

void AttackBehavior::PickCoverRates() {
    // Both rates come from one entry, so they change as a pair, such as 5 seconds in the open with
    // 3.5 in cover.
    const Rates& rates = Random().Pick(kCoverRates);
    attackRate = rates.inTheOpen;
    coverAttackRate = rates.inCover;
}

}  // namespace bw
