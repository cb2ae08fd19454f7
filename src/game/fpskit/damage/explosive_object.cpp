/*
 * Turns the loss of the last hit points into one delayed blast, then disposes of the object.
 * ApplyDamage starts Detonate, which waits, runs Blast and hands over to Remove. Blast passes each
 * object in the sphere to Reach, which works out the damage for that distance and leaves it in
 * `explosionDamageAmt` for HurtByLayer and HurtSoldier to read. The object is hidden at the blast
 * but has to live on until its sound is over, since the source belongs to it.
 */
#include "game/fpskit/damage/explosive_object.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/common/show.h"
#include "game/fpskit/damage/blast_receivers.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/hit_targets.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr float kPlayerBlastDamage = 15;  ///< Wherever in the blast he stands.
constexpr float kAlarmRange = 40;
constexpr float kLeastDamage = 1;
constexpr float kLift = 3;
constexpr float kRemovalCheck = 0.2f;

}  // namespace

void ExplosiveObject::OnStart() {
    WeaponEffectsComponent = BlastReceivers::RigEffects();
    initialHitPoints = hitPoints;
    aSource = Get<SoundSource>();
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // The exchange lets just one emptying hit start the routine; later hits still lower
    // `hitPoints` but set off nothing more.
    if (hitPoints > 0 || std::exchange(detonated, true)) return;
    StartRoutine(&ExplosiveObject::Detonate);
}

void ExplosiveObject::ResetExplosiveObject() {
    hitPoints = initialHitPoints;
    // With `detonated` left set, ApplyDamage would return early and the reused object could not go
    // off again.
    detonated = audioPlayed = false;
    BlastReceivers::ShowModels(object(), true);
}

Routine ExplosiveObject::Detonate() {
    co_await Wait(damageDelay);
    Blast();
    StartRoutine(&ExplosiveObject::Remove);
}

void ExplosiveObject::Blast() {
    const Vec3 centre = object().position();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(centre);
    BlastReceivers::ShowModels(object(), false);
    BlastReceivers::PlayBlastSound(aSource);
    audioPlayed = true;

    // An object with several colliders is reached once.
    std::vector<const Object*> reached{&object()};
    // The list starts with this object, so its own colliders are passed over. A struck object is
    // listed before Reach tests its cover, so one that is shielded gets no second try through
    // another collider.
    for (const Ref<Collider>& collider : Physics::InSphere(centre, radius, blastMask, Among::Solids)) {
        if (std::ranges::find(reached, &collider->object()) != reached.end()) continue;
        reached.push_back(&collider->object());
        Reach(*collider);
    }
    hitCollider = nullptr;
    hitRigidbody = nullptr;
    // ResetExplosiveObject does not switch colliders on again, so a pooled object has to keep
    // them; one placed in the scene is about to be destroyed and loses them at once.
    if (objectPoolIndex == 0) {
        for (const Ref<Collider>& own : object().GetAll<Collider>()) own->SetEnabled(false);
    }
}

void ExplosiveObject::Reach(Collider& collider) {
    Object& struck = collider.object();
    const Vec3 centre = object().position();
    if (Physics::CastLine(struck.position(), centre, obstructionMask, Among::Solids)) return;
    hitCollider = collider;
    // Falls off in a straight line with the distance to the object's position, not to its surface:
    // with 200 damage and radius 7, 3.5 away gives 100. A large object may have its position
    // beyond the radius, and Saturate then gives 0 instead of a negative amount, which would heal.
    explosionDamageAmt = explosionDamage * Saturate(1 - Distance(centre, struck.position()) / radius);
    if (explosionDamageAmt >= kLeastDamage) HurtByLayer(struck);
    // Farther out it still pushes, and still sets off a tanker.
    if (const Ref<ModelDestroy> model = struck.Get<ModelDestroy>(); model && model->Tanker) {
        model->DestroyModel();
        if (PointCollision::Instance) PointCollision::Instance->MainFunctionality(struck);
    }
    hitRigidbody = struck.Get<RigidBody>();
    if (hitRigidbody && !hitRigidbody->kinematic()) {
        // The impulse grows with the mass, so light and heavy bodies at the same distance gain the
        // same speed.
        hitRigidbody->PushFromBlast(blastForce * hitRigidbody->mass(), centre, radius, kLift,
                                    PushMode::Impulse);
    }
}

void ExplosiveObject::HurtByLayer(Object& struck) {
    switch (struck.layer()) {
        case KitLayer::Soldier:
            BlastReceivers::DamageSoldierPart(struck, explosionDamageAmt, object().position(), object());
            break;
        case KitLayer::Player:
            if (const Ref<FPSPlayer> player = struck.Get<FPSPlayer>()) {
                // Distance matters to him just through the least damage tested in Reach; past that
                // test he takes the flat amount.
                player->ApplyDamage(kPlayerBlastDamage);
                if (PainDirectionIndicator::Instance) PainDirectionIndicator::Instance->PointArrow(object());
            }
            break;
        case KitLayer::Props: BlastReceivers::DamageProp(struck, explosionDamageAmt); break;
        case Layer::CountedGunner:
            // Any blast that reaches him kills him, whatever his health.
            if (const Ref<RagdollEnable> gunner = struck.Get<RagdollEnable>()) KillGunner(*gunner);
            break;
        case Layer::EnemySoldier:
            struck.name() == "Scientist" ? KillScientist(struck) : HurtSoldier(struck);
            break;
        default: break;
    }
}

void ExplosiveObject::HurtSoldier(Object& soldier) {
    const Ref<CharacterStats> victim = LivingSoldier(soldier);
    if (!victim) return;  // A corpse only shakes.
    HealthStep(*victim, victim->health - explosionDamageAmt);
    if (FPSPlayer::Instance) AlarmStep(soldier, kAlarmRange);
    // The alarm above is raised whether or not he survives; the steps from here on belong to a
    // death, so a wounded soldier must not get to them.
    if (victim->health > 0) return;
    RemoveFromDogSigth(soldier);
    ObjectiveStep(*victim);
    MinimapStep(soldier, MinimapItems::MapElseRadar);
    CounterStep(*victim);
    RegistryStep(*victim);
    DeathStep(*victim);
    if (const Ref<EnemyAI> brain = victim->Get<EnemyAI>()) Show(brain->WeaponPickup, true);
}

void ExplosiveObject::RemoveFromDogSigth(Object& obj) {
    // Searches upward from `obj`, so a body part will do as well as the soldier himself; without a
    // record nothing happens.
    if (const Ref<CharacterStats> record = obj.GetUpward<CharacterStats>()) ForgetStep(*record, Forget::Dog);
}

Routine ExplosiveObject::Remove() {
    while (!audioPlayed || !BlastReceivers::SoundOver(aSource)) co_await Wait(kRemovalCheck);
    if (objectPoolIndex != 0) {
        // Made whole before it is handed back, so that whoever takes it from the pool next gets
        // one that is armed and visible.
        ResetExplosiveObject();
        OrvoObjectPool::instance->RecyclePooledObj(objectPoolIndex, object());
    } else {
        FreePooledObjects(object());
        Destroy(object());
    }
}

}  // namespace bw
