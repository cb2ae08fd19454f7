/*
 * Finds the living soldier behind an object and carries out the reactions of tankers, scientists
 * and gunners. Soldiers caught in a tanker's blast die through the EnemyKillBookkeeping steps,
 * whereas a scientist is handled without any record. Blown-up tankers lower the shared
 * TankerCount, whose value tells the caller whether the level can be completed.
 */
#include "game/player/weapons/hit_targets.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/selected_level.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/explosives/ragdoll_enable.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/hit_targets.h"
#include "game/soldiers/character_stats.h"

namespace bw {

using namespace EnemyKillBookkeeping;

namespace {

constexpr float kTankerBlastRadius = 40;

}  // namespace

// Null stands alike for no object, no record and a corpse, so a single test is enough for callers.
Ref<CharacterStats> Alive(Ref<Object> object) {
    const Ref<CharacterStats> record = object ? object->Get<CharacterStats>() : nullptr;
    return record && !IsCorpse(*record) ? record : nullptr;
}

Ref<CharacterStats> Shootable(Object& object) {
    const Ref<CharacterStats> record = Alive(object);
    return record && !record->DogAttacking ? record : nullptr;
}

// The wreck comes first and does not depend on the objectives: without a NextObj the tanker is
// still destroyed, but no point is advanced.
void HitObjectiveTanker(Object& struck) {
    const Ref<ModelDestroy> model = struck.Get<ModelDestroy>();
    if (!model || !model->Tanker) return;
    model->DestroyModel();
    if (!PointCollision::NextObj) return;
    PointCollision::Instance->MainFunctionality(struck);
    PointCollision::OpenNextPoint();
}

void KillScientist(Object& scientist) {
    DestroyComponent(scientist.Get<CapsuleShape>());
    // Hidden objects are searched too, so an objective point that is switched off still learns of
    // the hit.
    if (const Ref<PointCollision> point = scientist.GetInTree<PointCollision>(Hidden::Include)) {
        point->BulletHitObjective();
    }
    if (const Ref<AnimationController> anim = scientist.GetInTree<AnimationController>())
        anim->Play("death_from_the_front");
}

// The parent of `part` must carry a ModelDestroy.
bool BlowUpTanker(Object& part, bool alarm) {
    part.parent()->Get<ModelDestroy>()->DestroyModel();
    WeaponEffects::Instance->ExplosionEffect(part.position());
    for (const Ref<Collider>& collider : Physics::InSphere(part.position(), kTankerBlastRadius)) {
        const Ref<CharacterStats> victim = LivingSoldier(collider->object());
        if (!victim) continue;
        AutoAimStep();
        if (alarm) AlarmStep(victim->object(), LevelAlarmRange());
        // The blast has no falloff: a soldier at the edge of the 40 units dies just like one
        // beside the tanker.
        HealthStep(*victim, -1);
        MinimapStep(victim->object(), MinimapItems::MapElseRadar);
        ObjectiveStep(*victim);
        CounterStep(*victim);
        RegistryStep(*victim);
        DeathStep(*victim);
    }
    // Lowers the count once per call: from 2 it goes to 1 and gives false, from 1 to 0 and gives
    // true.
    return --TankerCount::Count < 1;
}

void HitGunner(Object& gunner) {
    // A counted gunner always runs the auto-aim step; any other only if he is the locked target.
    gunner.layer() == Layer::CountedGunner ? AutoAimStep() : AutoAimStepIfLocked(gunner);
    KillGunner(*gunner.Get<RagdollEnable>());
}

}  // namespace bw
