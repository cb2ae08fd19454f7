/*
 * Decides whether the player sprints, drains and refills his stamina, and derives his speed and
 * its reduction factors. UpdateSprint settles sprintActive, which the other two read. Stamina acts
 * back through staminaDepleted, which ends the sprint at the next UpdateSprint.
 */
#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

// Metres a second, each second.
constexpr float kSprintGain = 12, kWalkGain = 16;
constexpr float kEndlessPress = 999;

}  // namespace

void FPSRigidBodyWalker::UpdateSprint() {
    const float now = Clock::Now();
    const bool heading = allowSprinting && (forwardSprintOnly ? inputY > 0 : moving);
    // Setting off counts as a press, since the hub holds the button down for good.
    const bool down = heading && InputComponent->sprintHold;
    if (std::exchange(sprintButtonDown_, down) != down) {
        // How long a press must last for its release to end the sprint. With hold the release ends
        // it almost at once, with toggle practically not at all. Otherwise, with a sprintDelay of
        // 0.4 at normal time scale, letting go after 0.2 s keeps him sprinting and after 0.6 s
        // stops him.
        const float longPress = sprintMode == sprintType::hold     ? 0
                                : sprintMode == sprintType::toggle ? kEndlessPress
                                                                   : sprintDelay;
        if (down) {
            sprintStart = now;
            // A second press turns a running sprint off, and a press while crouched or prone does
            // not start one.
            sprintActive = !sprintActive && !prone && !crouched;
            cancelSprint = false;
        } else if (now - sprintStart > longPress * Clock::Scale()) {
            sprintActive = false;
        }
    }
    // cancelSprint stays set until the next press, so the sprint does not resume by itself when
    // the interruption is over. Crouching and lying down set it as well.
    if (sprintActive && SprintIsInterrupted()) cancelSprint = true;
    // Losing the heading stops him in toggle mode too, where the release alone would not.
    if (!heading || cancelSprint || staminaDepleted) sprintActive = false;

    // Only a real change gets past here, so the two times mark the switch itself. UpdateStamina
    // measures its wait from sprintStopTime.
    if (std::exchange(canRun, sprintActive) == sprintActive) return;
    FPSPlayerComponent->PlayerWeaponsComponent->sprintSwitchTime = now;
    if (!sprintActive) sprintStopTime = now;
}

bool FPSRigidBodyWalker::SprintIsInterrupted() const {
    const WeaponBehavior& held = weapon();
    const bool aims = held.canZoom && (InputComponent->zoomHold || FPSPlayerComponent->zoomed);
    const bool mustReload = FPSPlayerComponent->IronsightsComponent->reloading ||
                            (held.doReload && held.bulletsLeft <= 0 && held.ammo > 0);
    return InputComponent->fireHold || aims || held.meleeActive || swimming || climbing ||
           (jumping && jumpCancelsSprint) || (mustReload && !sprintReload);
}

void FPSRigidBodyWalker::UpdateStamina() {
    if (!limitedSprint) return;
    if (sprintActive) {
        // Stamina is counted in seconds of sprinting: a staminaForSprint of 5 lasts 5 s.
        staminaForSprintAmt = MoveToward(staminaForSprintAmt, 0, Clock::FrameTime());
        staminaDepleted = staminaForSprintAmt == 0;
        if (staminaDepleted && catchBreathSound)
            FPSPlayerComponent->otherfx->PlayOnce(FPSPlayerComponent->catchBreath);
    } else if (!staminaDepleted || !sprintRegenWait) {
        staminaForSprintAmt = MoveToward(staminaForSprintAmt, staminaForSprint, Clock::FrameTime());
        // Exhausted stamina with sprintRegenWait set does not creep back: it stays at zero for
        // sprintRegenTime after the stop, then returns in full.
        staminaDepleted = false;
    } else if (Clock::Now() > sprintStopTime + sprintRegenTime) {
        staminaForSprintAmt = staminaForSprint;
        staminaDepleted = false;
    }
}

void FPSRigidBodyWalker::UpdateSpeed() {
    const float elapsed = Clock::FrameTime();
    const float wanted = sprintActive ? sprintSpeed : swimming ? swimSpeed : walkSpeed * moveSpeedMult;
    // Going from 4 to 10 at the sprint's gain of 12 takes half a second. Slowing down from a
    // sprint uses the walking gain.
    speed = MoveToward(speed, wanted, (sprintActive ? kSprintGain : kWalkGain) * elapsed);

    const auto ease = [elapsed](float& factor, bool applies, float share) {
        // Factors move by 1 a second, so easing from 1 to 0.6 takes 0.4 s.
        factor = MoveToward(factor, applies ? share : 1, elapsed);
    };
    ease(zoomSpeedAmt, zoomSpeed && FPSPlayerComponent->zoomed, zoomSpeedPercentage);
    ease(crouchSpeedAmt, crouched, crouchSpeedPercentage);
    ease(proneSpeedAmt, prone, proneSpeedPercentage);
    ease(speedAmtY, inputY < 0, backwardSpeedPercentage);
    // Applies to pure sideways movement only; a diagonal is slowed by limitStrafeSpeed, which
    // switches without easing.
    ease(speedAmtX, inputX != 0 && inputY == 0, strafeSpeedPercentage);
    limitStrafeSpeed = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1;
}

}  // namespace bw
