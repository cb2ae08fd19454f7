/*
 * Latches a static trigger flag: a press sets it only while the animator reports the player
 * grounded, and a release clears it.
 */
#include "game/player/hud/fire_button.h"

#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/state_manager.h"

namespace bw {

void FireButton::OnPointerDown(const PointerEvent& /*event*/) {
    using Tutorial = TutorialHandling;
    if (!Tutorial::Advance(&Tutorial::ShootTheTarget, &Tutorial::TwoGunAndFire)) {
        Tutorial::Advance(&Tutorial::ShootTheTarget2, &Tutorial::JumpButton);
    }
    OnPointerStay();
}

void FireButton::OnPointerUp(const PointerEvent& /*event*/) {
    Fire = false;
    if (StateManager::Instance) StateManager::Instance->Shoot = false;
}

void FireButton::OnPointerStay() {
    // Losing the ground does not clear the flag here, so it stays set until release.
    if (AnimationControl::Instance && PlayerAnimation().Flag("OnGround")) Fire = true;
}

}  // namespace bw
