/*
 * Ties the player's state to the animation states he enters and leaves. A dive runs through
 * PrepareToJump_SB, OverridingGetUp and GetUp: the first marks him as lying, the second lowers the
 * view and speeds the aim up, and the last undoes this and schedules the return to the normal aim
 * speed. DisableIK instead shuts aiming and shooting down. All of them reach the player through
 * shared instances, which must exist before the states are entered.
 */
#include "game/player/animation/player_state_behaviours.h"

#include "engine/physics/rigid_body.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/hud/button_controller.h"
#include "game/player/hud/fire_button.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/player_auto_target_sight.h"

namespace bw {
namespace {

constexpr float kGetUpLunge = 15;
constexpr float kLyingViewHeight = 0.115f;
constexpr float kSnappingIkSpeed = 300;

void SetViewHeight(const Object& player, float height) {
    Object& followPoint = player.child(0);
    // Replaces only the height of the follow point, so its sideways and forward offsets survive.
    followPoint.SetLocalPosition(Flat(followPoint.localPosition()) + kUp * height);
}

}  // namespace

void CanMoveBehaviour::OnEntry(AnimationController& controller) {
    controller.Set("CanMove", true);
}

void CanMoveBehaviour::OnExit(AnimationController& controller) {
    controller.Set("CanMove", false);
}

void ChangeBoolValue::OnEntry(AnimationController& controller) {
    controller.Set(boolName, value);
}

void ChangeBoolValue::OnExit(AnimationController& controller) {
    // Writes the opposite of the configured value, not what the flag held before entry.
    if (onExitReverse) controller.Set(boolName, !value);
}

void PrepareToJump_SB::OnEntry(AnimationController& /*controller*/) {
    // Stays set through the whole dive until GetUp ends, and keeps the hands at full aiming weight
    // whenever aiming is allowed.
    StateManager::Instance->layingdown = true;
}

void PrepareToJump_SB::OnExit(AnimationController& controller) {
    // This flag bars the arms from aiming, so they are free again once the crouch ends.
    controller.Get<StateManager>()->prepareToJump = false;
    ButtonController::Instance->TimeSlowFunction();
}

void OverridingGetUp::OnEntry(AnimationController& controller) {
    ButtonController::Instance->GetUpButtonObj->SetActive(true);
    SetViewHeight(controller.object(), kLyingViewHeight);
    IK_Handler_Player& arms = *IK_Handler_Player::Instance;
    // A dive that follows closely on the last finds the speed still raised, and must not keep that one.
    if (arms.ikSpeed != kSnappingIkSpeed) arms.default_ikSpeed = arms.ikSpeed;
    // In a step of 0.02 seconds the blend factor becomes 6, where a speed of 0.4 gives 0.008.
    arms.ikSpeed = kSnappingIkSpeed;
    arms.slerpSpeed = 500;
    StateManager::Instance->Aim = true;
    PlayerControl::Instance->rigidBody->SetMass(PlayerControl::kMass);
}

void OverridingGetUp::OnUpdate(AnimationController& /*controller*/) {
    // Set again at every update, so that Aim holds through the flight even if something clears it
    // in between.
    StateManager::Instance->Aim = true;
}

void OverridingGetUp::OnExit(AnimationController& controller) {
    SetViewHeight(controller.object(), 0);
    PlayerAutoTargetSight::Instance->DisableAutoTarget();
}

void GetUp::OnEntry(AnimationController& controller) {
    PlayerControl& player = *PlayerControl::Instance;
    player.rigidBody->Push(player.object().forward() * kGetUpLunge, PushMode::VelocityChange);
    player.ResetFollowPoints();
    // Keeps the arms off their aiming goals. It outlasts this state, as only the delayed
    // defaultSpeed clears it.
    controller.Get<StateManager>()->GetingUp = true;
    StateManager::Instance->Aim = true;
    HandleShooting::Instance->EasyPositionAfterJump();
}

void GetUp::OnUpdate(AnimationController& /*controller*/) {
    PlayerControl::Instance->ResetFollowPoints();
}

void GetUp::OnExit(AnimationController& /*controller*/) {
    PlayerControl::Instance->ResetFollowPoints();
    StateManager::Instance->Aim = false;
    ButtonController::Instance->JumpButtonObj->SetActive(true);
    // Takes effect half a second later, so the aim speed is still raised when this state has
    // ended.
    IK_Handler_Player::Instance->DefaultSpeed();
    StateManager::Instance->layingdown = false;
    PlayerAutoTargetSight::Instance->EnableCursor();
}

void DisableIK::OnEntry(AnimationController& controller) {
    IK_Handler_Player& arms = *IK_Handler_Player::Instance;
    // Zeroed before the component is disabled, so no aiming weight is left over in it.
    arms.ZeroIKValues();
    arms.init();
    arms.SetEnabled(false);

    StateManager& state = *StateManager::Instance;
    state.Shoot = state.Aim = false;
    state.SetEnabled(false);
    FireButton::Fire = false;
    HandleShooting::Instance->SetEnabled(false);
    // The Body layer is not in the list and keeps its weight, so the full-body animation still
    // shows.
    for (const int layer : {PlayerLayer::Action, PlayerLayer::RifleFire, PlayerLayer::SecondPistol}) {
        controller.SetWeight(layer, 0);
    }
}

}  // namespace bw
