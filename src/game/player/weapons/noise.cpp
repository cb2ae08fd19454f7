/*
 * Turns noise and hits into reactions of soldiers and turrets. MakeNoise gathers the colliders
 * around a point and passes each calm listener to SendAfter, which the hit rules also call
 * directly for a wounded soldier.
 */
#include "game/player/weapons/noise.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/sentries/turret.h"

namespace bw {

void SendAfter(CharacterStats& soldier, Ref<CharacterStats> quarry) {
    soldier.alert = true;
    soldier.alertLevel = CharacterStats::kFullAlert;
    const Ref<EnemyAI> brain = soldier.Get<EnemyAI>();
    if (!brain) return;
    // The quarry is set before the state changes, so the chase starts with the new target.
    brain->target = quarry;
    brain->AI_State_Chase();
}

void MakeNoise(Vec3 origin, float range, Ref<CharacterStats> quarry, Ref<Object> turretTarget,
               Listeners listeners) {
    // A turret is known by its tracking zone, which is a sensor.
    for (const Ref<Collider>& collider : Physics::InSphere(origin, range, LayerMask::All())) {
        const Ref<CharacterStats> record = collider->Get<CharacterStats>();
        const bool listens = record && (listeners == Listeners::AnyTeam || record->team != 0);
        // A soldier already on alert keeps his present target. Team 0 does not listen unless the
        // caller asks for AnyTeam.
        if (listens && !record->alert && record->Get<EnemyAI>()) {
            SendAfter(*record, quarry);
        } else if (const Ref<Turret> turret = collider->Get<Turret>()) {
            turret->target = turretTarget;
        }
    }
}

// The two distances are independent: `reach` limits who is found here, and `alarmRange` is handed
// on for each one found.
void AlarmSoldiersAround(Vec3 origin, float reach, float alarmRange) {
    for (const Ref<Collider>& collider :
         Physics::InSphere(origin, reach, LayerMask::Of({Layer::EnemySoldier}))) {
        if (collider->Get<CharacterStats>()) EnemyKillBookkeeping::AlarmStep(collider->object(), alarmRange);
    }
}

}  // namespace bw
