/*
 * Holds the steps that a takedown takes on the player and his victim. They keep no state of their
 * own and work through the player's shared instances, which must exist before a call.
 */
#include "game/player/takedowns/takedown_steps.h"

#include "engine/physics/rigid_body.h"
#include "game/common/show.h"
#include "game/player/hud/fire_button.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/active_player_stealth.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/soldiers/character_stats.h"

namespace bw::Takedown {

bool PlayerIsAble() {
    const StateManager& state = *StateManager::Instance;
    // A missing record fails the test before the three movement flags are looked at.
    return EnemyKillBookkeeping::PlayerRecord() && !state.layingdown && !state.prepareToJump &&
           !state.vaulting;
}

void FreePlayer() {
    StateManager& state = *StateManager::Instance;
    if (InputHandler::Aim) InputHandler::Instance->SniperActive();
    if (state.coverPos) PlayerControl::Instance->LeaveCover();
    InputHandler::Instance->Horizontal = 0;
    // Both must be cleared: the shooting code reads Shoot to fire and Fire to refuse an empty gun
    // in cover.
    FireButton::Fire = state.Shoot = false;
}

void ShowWeapons(bool shown) {
    const WeaponManager::WeaponReferenceBase& weapon = *WeaponManager::Instance->currentWeapon;
    weapon.weaponModel->SetActive(shown);
    if (weapon.WeaponLeftHand) Show(weapon.twoHandedWeapon.weaponModel, shown);
}

void PlacePlayer(const Object& victim, Vec3 offset) {
    RigidBody& body = *PlayerControl::Instance->rigidBody;
    body.SetVelocity({});
    // The offset turns with the victim: (0, 0, -1.1) is 1.1 units behind him whichever way he
    // faces, if he is unscaled.
    body.object().SetPosition(victim.PointToWorld(offset));
}

void HideStealthTrigger(const Object& victim) {
    if (const Ref<ActivePlayerStealth> trigger = victim.GetInTree<ActivePlayerStealth>()) {
        trigger->object().SetActive(false);
    }
}

}  // namespace bw::Takedown
