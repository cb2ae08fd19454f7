/*
 * Decides what a bullet does to the object it struck. ApplyHitRules handles objectives first, then
 * walks a chain of tests in which the first match wins, so the order of the branches is part of
 * the behaviour. Each rule finds its victim's record, changes the health and runs the
 * EnemyKillBookkeeping steps in its own order. ApplySecondPistolRule bypasses that chain with one
 * fixed-damage rule.
 */
#include "game/player/weapons/hit_rules.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/level/objectives/dino_egg.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/hit_targets.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/sentries/survalance_camera.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr int kHeadDepth = 7;
constexpr float kBackDamage = 50;
constexpr float kSecondPistolDamage = 50;
constexpr float kNoiseSurfaceRange = 10;
constexpr float kHeadShotBannerSeconds = 2;

// Gives null when the chain of parents ends early, which Alive accepts, so callers need no check
// of their own.
Ref<Object> Ancestor(Ref<Object> object, int levels) {
    for (; object && levels > 0; --levels) object = object->parent();
    return object;
}

// Does not end the handling of the hit: the same object still goes through the chain in
// ApplyHitRules. An object with the camera tag must carry a SurvalanceCamera, since the component
// is used unchecked.
void HitObjectives(Object& struck) {
    if (struck.tag() == Tag::SurvalianceCamera) struck.Get<SurvalanceCamera>()->DestroyModel();
    if (const Ref<DinoEgg> egg = struck.Get<DinoEgg>()) {
        // The counter is optional; the egg breaks with or without one.
        if (EggCount::Instance) EggCount::Instance->CountOne();
        egg->EnableDestroyedEgg();
    }
    HitObjectiveTanker(struck);
}

// With 100 health, 40 damage leaves 60 and skips the death block; with 30 it leaves -10 and runs
// it. The alarm, the chase order and the collider step after the block run in both cases.
void HitBody(CharacterStats& victim, float damage) {
    HealthStep(victim, victim.health - damage);
    if (victim.health <= 0) {
        MinimapStep(victim.object(), MinimapItems::BothInTree);
        AutoAimStep();
        ObjectiveStep(victim);
        const Ref<EnemyAI> brain = victim.Get<EnemyAI>();
        // A soldier whose brain has AlarmEnemies set is left out of this count; one without a
        // brain is counted.
        if (!brain || !brain->AlarmEnemies) CounterStep(victim);
        RegistryStep(victim);
        EnemiesManager::RunUpdate = true;
        if (const Ref<AnimationController> anim = victim.Get<AnimationController>()) anim->SetEnabled(true);
        DeathStep(victim);
        ForgetStep(victim);
    }
    AlarmStep(victim.object(), LevelAlarmRange());
    SendAfter(victim, PlayerRecord());
    ColliderStep(victim);
}

// Expects at least three children, as the third is switched off by its index.
void HitScientist(Object& scientist) {
    MinimapStep(scientist, MinimapItems::MapInTree);
    scientist.child(2).SetActive(false);
    KillScientist(scientist);
}

// Kills outright, whatever the weapon's damage. The record comes from the root of the struck bone,
// and ApplyHitRules has already checked it with Shootable.
void HitHeadBone(HandleShooting& firearm, CharacterStats& victim) {
    AutoAimStep();
    ObjectiveStep(victim);
    Show(firearm.HeadShootObj, true);
    HealthStep(victim, 0);
    MinimapStep(victim.object(), MinimapItems::MapElseRadar);
    SoundEffectsHelper::Instance->HeadShootEffect();
    firearm.Schedule(&HandleShooting::DisableHeadShoot, kHeadShotBannerSeconds);
    CounterStep(victim);
    RegistryStep(victim);
    DeathStep(victim);
    ForgetStep(victim);
}

// The record is looked for exactly seven parents above the head, so a change in the depth of the
// model's hierarchy makes this rule do nothing. A dead victim is ignored too.
void HitHead(Object& head) {
    const Ref<CharacterStats> victim = Alive(Ancestor(head, kHeadDepth));
    if (!victim) return;
    HealthStep(*victim, 0);
    AutoAimStep();
    ForgetStep(*victim);
    AlarmStep(victim->object(), LevelAlarmRange());
    MinimapStep(victim->object(), MinimapItems::MapElseRadar);
    ObjectiveStep(*victim);
    CounterStep(*victim);
    RegistryStep(*victim);
    DeathStep(*victim);
    DestroyComponent(head.Get<CapsuleShape>());
    ColliderStep(*victim);
    // Points are given only when the player is not on the ground.
    const bool diving = StateManager::Instance->OnGround;
    if (!diving) PointsStep();
}

void HitLimb(CharacterStats& victim, float damage) {
    HealthStep(victim, victim.health - damage);
    if (victim.health <= 0) {
        ObjectiveStep(victim);
        AutoAimStep();
        CounterStep(victim);
        RegistryStep(victim);
        DeathStep(victim);
    }
    AlarmStep(victim.object(), LevelAlarmRange());
    SendAfter(victim, PlayerRecord());
    MinimapStep(victim.object(), MinimapItems::MapElseRadar);
    ForgetStep(victim);
}

// Takes a fixed 50 instead of the weapon's damage, from the record on the direct parent: 80 health
// drops to 30 and he gives chase, and a second hit takes it to -20 and kills him.
void HitBack(Object& back) {
    const Ref<CharacterStats> victim = Alive(back.parent());
    if (!victim) return;
    HealthStep(*victim, victim->health - kBackDamage);
    if (victim->health > 0) return SendAfter(*victim, PlayerRecord());

    AutoAimStep();
    ObjectiveStep(*victim);
    CounterStep(*victim);
    MinimapStep(victim->object(), MinimapItems::MapElseRadar);
    RegistryStep(*victim);
    DeathStep(*victim);
    AlarmStep(victim->object(), LevelAlarmRange());
    ColliderStep(*victim);
    ForgetStep(*victim);
    // Without its old name the object cannot match the "EnemyBack" rule again, even if it is
    // struck before it is gone.
    back.SetName("default");
    Destroy(back);
}

}  // namespace

void ApplyHitRules(HandleShooting& firearm, const Hit& hit, float damage) {
    Object& struck = *hit.object;
    HitObjectives(struck);

    // The root's record serves the head-bone and flesh rules, where the struck part carries none
    // itself. It is null for a corpse or for a soldier the dog is attacking, and those two rules
    // then do not apply.
    const Ref<CharacterStats> owner = Shootable(struck.root());
    // Comes first, so an object with a usable record of its own takes plain damage whatever its
    // name, layer or tag.
    if (const Ref<CharacterStats> body = Shootable(struck)) {
        HitBody(*body, damage);
    } else if (struck.name() == "Scientist") {
        HitScientist(struck);
    } else if (struck.layer() == Layer::TankerPart) {
        if (BlowUpTanker(struck, true))
            firearm.Schedule(&HandleShooting::GameComplete, kLastTankerCompletionDelay);
    } else if (struck.name() == "mixamorig:Head" && owner) {
        HitHeadBone(firearm, *owner);
    } else if (struck.layer() == Layer::CountedGunner || struck.layer() == Layer::Gunner) {
        HitGunner(struck);
    } else if (struck.name() == "Head") {
        HitHead(struck);
    } else if (struck.tag() == Tag::Flesh && owner && struck.name() != "EnemyBack") {
        HitLimb(*owner, damage);
    } else if (struck.layer() == Layer::NoiseSurface) {
        MakeNoise(hit.point, kNoiseSurfaceRange, PlayerRecord(), firearm.object());
    } else if (struck.name() == "EnemyBack") {
        HitBack(struck);
    }
}

// Only an object that carries the record itself counts here, so parts such as heads and limbs get
// no special treatment. It asks Alive and not Shootable, so a soldier held by the dog can still be
// hit. Damage is a fixed 50: 50 health is fatal, while 60 leaves 10 and ends the rule without an
// alarm or a chase.
void ApplySecondPistolRule(const Hit& hit) {
    const Ref<CharacterStats> victim = Alive(hit.object);
    if (!victim || hit.object->layer() == Layer::PlayerSide) return;
    HealthStep(*victim, victim->health - kSecondPistolDamage);
    if (victim->health > 0) return;

    AutoAimStep();
    ObjectiveStep(*victim);
    AllyForgetStep(*victim);
    CounterStep(*victim);
    MinimapStep(victim->object(), MinimapItems::RadarOnly);
    RegistryStep(*victim);
    DeathStep(*victim);
    ForgetStep(*victim);
}

}  // namespace bw
