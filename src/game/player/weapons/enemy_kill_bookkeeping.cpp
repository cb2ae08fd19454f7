/*
 * Supplies the separate steps from which a killer puts together an enemy's death: counters,
 * objective, registry, colliders, and what the dog and the ally remember. The steps share flags on
 * the victim's record, and two of these flags are used up when read, so that a repeated call does
 * not count twice. Steps that look for a component or an instance test for it first, since levels
 * and soldiers differ in what they have.
 */
#include "game/player/weapons/enemy_kill_bookkeeping.h"

#include "engine/physics/shapes.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "game/common/layers.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/services/score_points.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/animation/ik_control_s.h"
#include "game/player/movement/player_control.h"
#include "game/player/weapons/player_auto_target_sight.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/companions/dog_sigth.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/senses/allies_behavior.h"
#include "game/soldiers/senses/enemy_sight_sphere.h"

namespace bw {

namespace EnemyKillBookkeeping {
namespace {

constexpr float kHeadShotPoints = 25;

// The order of the tests matters: EnemyNotDied is used up only if there is a counter and it counts
// kills. Both counters share the flag, so a victim counted on one is not counted on the other.
void CountOnce(auto counter, CharacterStats& victim) {
    if (counter && counter->KillAllEnemies && std::exchange(victim.EnemyNotDied, false)) counter->CountOne();
}

void SwitchCapsule(Ref<Object> owner, bool enabled) {
    if (const Ref<CapsuleShape> capsule = owner ? owner->Get<CapsuleShape>() : nullptr)
        capsule->SetEnabled(enabled);
}

// The list of tracked targets is static and is cleaned even when no dog is present.
void DogForgets(CharacterStats& victim) {
    const Ref<Object> body = victim.object();
    if (DogScript::Instance && DogScript::Instance->Target == body) DogScript::Instance->Target = nullptr;
    if (DogSigth::Instance && DogSigth::Instance->DogTarget == body) DogSigth::Instance->DogTarget = nullptr;
    std::erase(DogSigth::trackingTargets, Ref<CharacterStats>(victim));
}

}  // namespace

// Either sign is enough. A victim held for a takedown has health left but is marked dead, and so
// counts as a corpse.
bool IsCorpse(const CharacterStats& record) {
    return record.health <= 0 || record.dead;
}

Ref<CharacterStats> LivingSoldier(const Object& object) {
    const Ref<CharacterStats> record = object.Get<CharacterStats>();
    return record && object.layer() == Layer::EnemySoldier && !IsCorpse(*record) ? record : nullptr;
}

// The first instance found decides, and its answer stands even if it has no record; the later ones
// are not tried then.
Ref<CharacterStats> PlayerRecord() {
    if (PlayerControl::Instance) return PlayerControl::Instance->Get<CharacterStats>();
    if (FPSPlayer::Instance) return FPSPlayer::Instance->Get<CharacterStats>();
    return IKControlS::Instance ? IKControlS::Instance->object().GetUpward<CharacterStats>() : nullptr;
}

void HealthStep(CharacterStats& victim, float health) {
    victim.health = health;
}

void AutoAimStep() {
    if (PlayerAutoTargetSight::Instance) PlayerAutoTargetSight::Instance->DisableAutoTarget();
}

void AutoAimStepIfLocked(const Object& victim) {
    // The lock is compared by object identity, and Instance is used only after it matches.
    const bool locked = PlayerAutoTargetSight::LockedTarget().get() == &victim;
    if (locked && PlayerAutoTargetSight::Instance->object().activeInScene()) AutoAimStep();
}

void ObjectiveStep(CharacterStats& victim) {
    // The flag is cleared before the point is looked up, so a second call returns here.
    if (!std::exchange(victim.MainObjective, false)) return;
    // The point is hidden until its turn comes, and a kill before that must not be lost.
    if (const Ref<PointCollision> point = victim.object().GetInTree<PointCollision>(Hidden::Include)) {
        point->BulletHitObjective();
    }
}

void MinimapStep(const Object& victim, MinimapItems which) {
    RemoveMinimapItems(victim, which);
}

void CounterStep(CharacterStats& victim) {
    CountOnce(EnemyCount::Instance, victim);
}

void GunnerCounterStep(CharacterStats& gunner) {
    CountOnce(EnemyCount1::Instance, gunner);
}

void RegistryStep(const CharacterStats& victim) {
    // Needs the brain's manager, which is why killers call it before the death step.
    const Ref<EnemyAI> brain = victim.Get<EnemyAI>();
    if (brain && brain->enManager) brain->enManager->Unregister(*brain);
}

void DeathStep(CharacterStats& victim) {
    // Health of 40 becomes 0, while -15 stays -15.
    victim.health = std::min(victim.health, 0.0f);  // A head shot takes none, and he must read as a corpse.
    victim.KillCharacter();
}

void ColliderStep(const CharacterStats& victim) {
    const Ref<EnemyAI> brain = victim.Get<EnemyAI>();
    if (!brain) return;
    for (const Ref<Object>& part : brain->AfterDeadCollider) SwitchCapsule(part, true);
}

// Goes through the extents in order and stops at the one asked for. Without an ally, All does no
// more than Head, and the layer stays unchanged.
void ForgetStep(CharacterStats& victim, Forget extent) {
    DogForgets(victim);
    if (extent == Forget::Dog) return;
    if (const Ref<EnemyAI> brain = victim.Get<EnemyAI>()) SwitchCapsule(brain->Head, false);
    if (extent == Forget::Head || !EnemyAI::PlayerSoldr) return;
    AllyForgetStep(victim);
    // Drops whatever target the ally has, this victim or another.
    EnemyAI::PlayerSoldr->Get<EnemyAI>()->target = nullptr;
    // A soldier who still lives keeps his layer, since LivingSoldier accepts no other.
    if (IsCorpse(victim)) victim.object().SetLayer(Layer::Default);
}

void AllyForgetStep(CharacterStats& victim) {
    if (!EnemyAI::PlayerSoldr) return;
    if (const Ref<EnemySightSphere> sight = EnemyAI::PlayerSoldr->GetInTree<EnemySightSphere>()) {
        sight->RemoveFromPlayerSoldier(victim.object());
    }
}

void AlarmStep(const Object& victim, float range) {
    if (const Ref<AlliesBehavior> comrades = victim.Get<AlliesBehavior>()) {
        comrades->AlertEveryoneInsideRangeTowardsPlayer(range, PlayerRecord());
    }
}

// The stored total is the one that counts, and the label just shows it: 100 becomes 125 in the
// preferences even where no ScorePoints exists.
void PointsStep() {
    const float points = Preferences::ReadFloat(Pref::Points) + kHeadShotPoints;
    Preferences::WriteFloat(Pref::Points, points);
    if (ScorePoints::Instance) ScorePoints::Instance->PointsText->SetText(ToText(points));
    SoundEffectsHelper::Instance->HeadShootEffect();
}

}  // namespace EnemyKillBookkeeping

}  // namespace bw
