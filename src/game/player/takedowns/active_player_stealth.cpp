/*
 * Offers a stealth takedown when the player enters a soldier's trigger and withdraws it when he
 * leaves. The offer lives in Stealth::EnemyPosition, shared by the triggers of all soldiers, and
 * the button is shown exactly when Offer is given a soldier.
 */
#include "game/player/takedowns/active_player_stealth.h"

#include "engine/physics/collider.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/player_control.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

/// A takedown that has begun keeps its victim, whichever triggers the player crosses.
bool IsPlayerChoosing(const Collider& other) {
    return other.Get<PlayerControl>() && Stealth::Instance && !Stealth::Instance->begun();
}

void Offer(Ref<Object> soldier) {
    Stealth::Instance->EnemyPosition = soldier;
    ButtonController::Instance->StealthKillObj->SetActive(static_cast<bool>(soldier));
}

}  // namespace

void ActivePlayerStealth::OnTriggerEnter(Collider& other) {
    if (!IsPlayerChoosing(other)) return;
    Object& soldier = *object().parent();
    const Ref<EnemyAI> brain = soldier.Get<EnemyAI>();
    // A soldier who already has a target gets no stealth offer; MeleeAttack takes that case
    // instead.
    if (brain && !brain->target && !EnemyKillBookkeeping::IsCorpse(*soldier.Get<CharacterStats>()))
        Offer(soldier);
}

void ActivePlayerStealth::OnTriggerExit(Collider& other) {
    // Withdraws only its own soldier's offer. If the player has since entered another soldier's
    // trigger, leaving this one must not take that offer away.
    if (IsPlayerChoosing(other) && Stealth::Instance->EnemyPosition == object().parent()) Offer(nullptr);
}

}  // namespace bw
