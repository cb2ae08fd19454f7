/*
 * Fires the mounted gun while its trigger is held and its gauge is not empty. A shot throws a
 * casing, plays the muzzle emitters and casts one ray from the camera. Shoot then sorts what the
 * ray struck into a soldier, a scientist, a tanker part, a head bone, a gunner or a noisy surface.
 * Soldiers' deaths go through the shared EnemyKillBookkeeping steps, and `timer` spaces the shots.
 */
#include "game/vehicles/mounted_gun/turret_firing.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/selected_level.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/hit_targets.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/vehicles/mounted_gun/gun_controls.h"
#include "game/vehicles/mounted_gun/turret_firing.h"
#include "game/vehicles/mounted_gun/turret_rotation.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr float kBodyDamage = 50;
constexpr float kNoiseSurfaceRange = 10;

struct Throw {
    float impulse, spin;
};
// Impulse and spin are picked as a pair, so the weaker throws tumble faster: 3.5 goes with 6, and
// 2.5 with 10.
constexpr std::array<Throw, 3> kThrows{{{3.5f, 6}, {3, 8}, {2.5f, 10}}};

/// A soldier's head and back have colliders of their own, which this gun does not tell from his body.
Object& StruckObject(const Hit& hit) {
    const bool part = hit.object->name() == "Head" || hit.object->name() == "EnemyBack";
    const Ref<CharacterStats> owner = part ? hit.object->GetUpward<CharacterStats>() : nullptr;
    // A head or back with no CharacterStats above it is treated like any other hit.
    return owner ? owner->object() : hit.bodyObject();
}

// Health is read again after HealthStep, and 0 counts as dead: a soldier with 100 is left with 50
// by the first hit and dies of the second. SendAfter stands outside the branch, so it runs for the
// wounded and the dead alike.
void HitBody(CharacterStats& victim, Ref<CharacterStats> gunner) {
    HealthStep(victim, victim.health - kBodyDamage);
    if (victim.health <= 0) {
        AutoAimStep();
        ObjectiveStep(victim);
        CounterStep(victim);
        MinimapStep(victim.object(), MinimapItems::MapElseRadar);
        RegistryStep(victim);
        if (const Ref<AnimationController> anim = victim.Get<AnimationController>()) anim->SetEnabled(true);
        DeathStep(victim);
    }
    SendAfter(victim, gunner);
}

// Kills whatever health is left, so the death steps need no test here.
void HitHeadBone(CharacterStats& victim) {
    AutoAimStep();
    ObjectiveStep(victim);
    HealthStep(victim, 0);
    MinimapStep(victim.object(), MinimapItems::MapElseRadar);
    SoundEffectsHelper::Instance->HeadShootEffect();
    CounterStep(victim);
    RegistryStep(victim);
    DeathStep(victim);
}

}  // namespace

void TurretFiring::OnStart() {
    Instance = this;
    // An inactive casing is a free one, so the pool starts hidden. With fewer than kCasingCount
    // entries at() throws here, before ThrowCasing takes a span of that length.
    for (size_t i = 0; i < kCasingCount; ++i) BulletCasing.at(i)->SetActive(false);
}

void TurretFiring::OnFrame() {
    // The test for a shot needs no time to pass, so without this a paused game could still fire.
    if (Clock::FrameTime() == 0) return;
    const Ref<CoolDownImageMachineGun> gauge = CoolDownImageMachineGun::Instance;
    AnimationController& recoil = *RecoilAnimationObj->Get<AnimationController>();
    if (!FireMachineGun::Fire || !gauge || gauge->cooldownimage->fill() <= 0) {
        recoil.Play("Empty");
        if (gauge) gauge->FillImage();
        // The wait runs on while the gun is silent, so tapping the trigger cannot beat the fire
        // rate: released with 0.1 s to go and pressed again 0.04 s later, it still waits 0.06 s.
        timer = timer > 0 ? timer - Clock::FrameTime() : 0;
    } else if (timer <= 0) {
        GunSound->Play();
        recoil.Play("RecoilAnimation");
        gauge->UnFillImage();
        Fire();
        timer = fireRate;
    } else {
        timer -= Clock::FrameTime();
    }
}

void TurretFiring::Fire() {
    ThrowCasing();
    for (const Ref<ParticleEmitter>& emitter : muzzle) emitter->Play();
    // The noise and the impact effects belong to Shoot, so a ray that meets nothing causes
    // neither.
    if (const auto hit =
            Physics::CastRay({CameraObj->position(), CameraObj->forward()}, kInfinity, layerMask)) {
        Shoot(*hit);
    }
}

void TurretFiring::ThrowCasing() {
    const std::span pool = std::span(BulletCasing).first(kCasingCount);
    const auto free =
        std::ranges::find_if(pool, [](const Ref<Object>& each) { return !each->activeInScene(); });
    // With all ten casings still in the scene, the shot goes on without one.
    if (free == pool.end()) return;

    Object& casing = **free;
    casing.Place(caseSpawn->position(), caseSpawn->rotation());
    casing.SetActive(true);
    const Throw& toss = Random().Pick(kThrows);
    RigidBody& body = *casing.Get<RigidBody>();
    body.Push(Get<TurretRotation>()->turretBarrels->right() * toss.impulse, PushMode::Impulse);
    body.TwistLocally(kUp * toss.spin, PushMode::Impulse);
}

void TurretFiring::Shoot(const Hit& hit) {
    const Vec3 point = hit.point + Temp;
    const Ref<CharacterStats> gunner = Get<CharacterStats>();
    Object& struck = StruckObject(hit);
    HitObjectiveTanker(struck);

    // Only the head bone's branch uses this: the bone is found by its name, and its soldier's
    // record by way of the root.
    const Ref<CharacterStats> owner = Shootable(struck.root());
    // Soldiers are tested first. A part named "Head" has already been exchanged for its owner, so
    // it costs him 50 here, while "mixamorig:Head" kills outright further down.
    if (const Ref<CharacterStats> body = Shootable(struck)) {
        HitBody(*body, gunner);
    } else if (struck.name() == "Scientist") {
        KillScientist(struck);
    } else if (struck.layer() == Layer::TankerPart) {
        if (BlowUpTanker(struck, false)) Schedule(&TurretFiring::GameComplete, kLastTankerCompletionDelay);
    } else if (struck.name() == "mixamorig:Head" && owner) {
        HitHeadBone(*owner);
    } else if (struck.layer() == Layer::CountedGunner || struck.layer() == Layer::Gunner) {
        HitGunner(struck);
    } else if (struck.layer() == Layer::NoiseSurface) {
        MakeNoise(point, kNoiseSurfaceRange, gunner, object(), Listeners::AnyTeam);
    }
    // A second noise, at the gun itself and with the level's own range, follows whatever was
    // struck.
    MakeNoise(object().position(), LevelAlarmRange(), gunner, object(), Listeners::AnyTeam);
    // Given the collider that the ray met, and not `struck`, which may be the owner of that part.
    WeaponEffects::Instance->ImpactEffects(*hit.collider, point, false, false, hit.normal);
}

void TurretFiring::GameComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
