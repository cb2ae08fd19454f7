/*
 * Spreads a soldier's alarm on his own layer, either to a fixed list of comrades or to the
 * colliders within a range. Alert leaves alone those who are already past patrol, while the call
 * towards the player overrides whatever state a soldier is in. Init has to run before Alert, since
 * it sets the link to the brain whose target is shared.
 */
#include "game/soldiers/senses/allies_behavior.h"

#include "engine/physics/physics.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/sentries/turret.h"

namespace bw {

void AlliesBehavior::Init() {
    enAI_main = Get<EnemyAI>();
}

std::vector<Ref<Collider>> AlliesBehavior::InEarshot(float range) const {
    return Physics::InSphere(object().position(), range, LayerMask::Of({object().layer()}));
}

void AlliesBehavior::Alert(EnemyAI& comrade) const {
    // This also makes repeats harmless: a soldier who is found twice has already left patrol the
    // second time.
    if (comrade.aiStates != EnemyAI::AIstates::patrol) return;
    comrade.AI_State_HasTarget();
    comrade.target = enAI_main->target;
    comrade.charStats->alertLevel = CharacterStats::kComradeAlert;
}

void AlliesBehavior::AlertAllies() const {
    for (const Ref<EnemyAI>& comrade : Get<EnemyAI>()->AlliesNear) {
        if (comrade) Alert(*comrade);
    }
}

void AlliesBehavior::AlertEveryoneInsideRange(float range) const {
    for (const Ref<Collider>& collider : InEarshot(range)) {
        if (const Ref<EnemyAI> comrade = collider->Get<EnemyAI>()) {
            Alert(*comrade);
        } else if (const Ref<Turret> turret = collider->Get<Turret>(); turret && enAI_main->target) {
            turret->target = enAI_main->target->object();
        }
    }
}

void AlliesBehavior::AlertEveryoneInsideRangeTowardsPlayer(float range, Ref<CharacterStats> player) const {
    for (const Ref<Collider>& collider : InEarshot(range)) {
        if (const Ref<EnemyAI> comrade = collider->Get<EnemyAI>()) {
            comrade->charStats->alert = true;
            // Must come before AI_State_Chase, which sends an ally on to hastarget only if he
            // already has a target.
            comrade->target = player;
            comrade->AI_State_Chase();
        } else if (const Ref<Turret> turret = collider->Get<Turret>(); turret && player) {
            turret->target = player->object();
        }
    }
}

}  // namespace bw
