/*
 * Keeps the player's shared flags in step with his animation states. The hooks write to the
 * singletons when a state is entered or left, so the length of the animation decides how long a
 * weapon change or a reload lasts for the rest of the game.
 */
#include "game/player/weapons/weapon_state_behaviours.h"

#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/character_audio_manager.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {

void ChangeWeaponAnim::OnEntry(AnimationController& /*controller*/) {
    StateManager::Instance->ChangeWeapon = true;
}

void ChangeWeaponAnim::OnExit(AnimationController& controller) {
    controller.Set("ChangeWeapon", false);
    StateManager::Instance->ChangeWeapon = false;
}

void SecondGun::OnExit(AnimationController& controller) {
    // The flag flips when the drawing animation ends, not when it begins; SecondGunUnequip clears
    // it in the same way.
    IK_Handler_Player::TwoHandedWeapon = true;
    controller.SetWeight(PlayerLayer::SecondPistol, 0);
}

void SecondGunUnequip::OnExit(AnimationController& controller) {
    IK_Handler_Player::TwoHandedWeapon = false;
    controller.SetWeight(PlayerLayer::SecondPistol, 0);
}

void ClosedReload_AnimBehaviour::OnEntry(AnimationController& /*controller*/) {
    CharacterAudioManager::Instance->OnlyOnce = true;
    InputHandler& input = *InputHandler::Instance;
    // Only an open scope has to be closed; other reloads leave the aim as it was.
    if (!WeaponManager::Instance->currentWeapon->IsScoped() || !input.scoped()) return;
    input.SniperOff();
    InputHandler::Aim = input.AimProb = false;
}

void ClosedReload_AnimBehaviour::OnExit(AnimationController& controller) {
    StateManager::Instance->Reloading = false;
    controller.SetWeight(PlayerLayer::Action, 0);
    // With an empty magazine or inactive IK the model is left as it is, not hidden.
    if (IK_Handler_Player::Instance->ActiveIK &&
        WeaponManager::Instance->currentWeapon->weaponStats.curBullets > 0) {
        HandleShooting::Instance->RPGModel->SetActive(true);
    }
}

}  // namespace bw
