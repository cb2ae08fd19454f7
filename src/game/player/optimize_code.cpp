/*
 * Finds the player's components and the dog's, then drives their set-up, frame and physics steps
 * from one place. References are gathered once in OnCreate, and each later call tests its
 * reference, so a level may lack some of them. The order of the calls is part of the behaviour,
 * because the components share state through StateManager and PlayerControl. PlayerHealth disables
 * this component when the player dies.
 */
#include "game/player/optimize_code.h"

#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/character_audio_manager.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/movement/slope_detector.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/weapon_manager.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/companions/dog_script.h"
#include "game/soldiers/companions/dog_sigth.h"

namespace bw {

void OptimizeCode::OnCreate() {
    playerControl = Get<PlayerControl>();
    animationControl = Get<AnimationControl>();
    ikHandlePlayer = Get<IK_Handler_Player>();
    weaponManager = Get<WeaponManager>();
    handleShooting = Get<HandleShooting>();
    characterAudioManager = Get<CharacterAudioManager>();
    stateManager = Get<StateManager>();
    inputHandler = Get<InputHandler>();
    slopeDetector = Get<SlopeDetector>();
    // The dog's parts sit on objects of their own, so they are looked up there and stay null when
    // no object is assigned.
    if (DogScriptObj) dogScript = DogScriptObj->Get<DogScript>();
    if (DogSigthObj) dogSigth = DogSigthObj->Get<DogSigth>();

    if (inputHandler) inputHandler->AwakeInit();
    if (dogScript) dogScript->AwakeInit();
}

void OptimizeCode::OnStart() {
    if (playerControl) playerControl->Init();
    if (animationControl) animationControl->Init();
    if (ikHandlePlayer) ikHandlePlayer->Init();
    if (weaponManager) weaponManager->Init();
    if (handleShooting) handleShooting->Init();
    if (characterAudioManager) characterAudioManager->Init();
    // StateManager sets its Instance in Init, so the Init calls above must not count on it.
    if (stateManager) stateManager->Init();
    if (dogSigth) dogSigth->Init();
}

void OptimizeCode::OnFrame() {
    // Input goes first, so that movement and shooting work with this frame's stick and buttons.
    if (inputHandler) inputHandler->Tick();
    if (playerControl) playerControl->Tick();
    if (handleShooting) handleShooting->Tick();
    if (characterAudioManager) characterAudioManager->Tick();
    // After input, movement and shooting, so the aim flags it hands to the animation include their
    // changes from this frame.
    if (stateManager) stateManager->Tick();
    if (dogSigth) dogSigth->Tick();
    if (dogScript) dogScript->Tick();
}

void OptimizeCode::OnPhysicsStep() {
    if (playerControl) playerControl->FixedTick();
    if (animationControl) animationControl->FixedTick();
    if (ikHandlePlayer) ikHandlePlayer->FixedTick();
    if (slopeDetector) slopeDetector->FixedTick();  // Last, so movement uses the slope of the step before.
}

void PlayerStart::OnStart() {
    cStats = Get<CharacterStats>();
    cStats->Init();
}

}  // namespace bw
