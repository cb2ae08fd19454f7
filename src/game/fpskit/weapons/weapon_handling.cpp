/*
 * Decides each frame whether the weapon is ready and runs its lowering, its blows and its
 * pull-and-release. UpdateReadiness sets canShoot, which UpdateSprintPose reads to lower the
 * weapon and MayFire reads to allow a shot. A blow calls Fire directly with meleeActive set, while
 * a finished pull only leaves doReleaseFire for HandleTrigger to act on. Hiding the weapon cancels
 * a pull under way.
 */
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"

namespace bw {

void WeaponBehavior::UpdateReadiness() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (walker.hideWeapon) return StayHidden();
    if (hideAnimState && !named(WeaponName::Grenade)) {
        WeaponAnimatorComponent->Trigger("Ready");
        hideAnimState = false;
    }
    // Undoes the offset that StayHidden sets for climbing.
    IronsightsComponent->climbMove = 0;

    const bool aiming = FPSPlayerComponent->zoomed && !isMelee();
    const bool stopsToReload = reloading() && !walker.sprintReload;
    const bool airborne = (walker.jumping && !walker.grounded) || walker.fallingDistance > 0.75f;
    // Any one of these keeps the weapon up even with sprintActive set. Holding fire does so only
    // when not prone, and a fall of more than 0.75 counts as airborne without a jump.
    if ((!walker.sprintActive && !walker.prone) || stopsToReload || walker.crouched || aiming ||
        walker.cancelSprint || airborne || (InputComponent->fireHold && !walker.prone)) {
        sprintReloadState = false;
        return BeReady();
    }
    // With forwardSprintOnly, stepping sideways doesn't count as running. Standing still with
    // sprint active leaves the weapon ready.
    const bool runs = walker.forwardSprintOnly ? walker.inputY != 0 : walker.moving;
    if (runs || (walker.prone && walker.inputX != 0)) {
        canShoot = sprintState = false;
    } else {
        BeReady();
    }
}

// Being hidden doesn't by itself clear canShoot; that happens only when the weapon is lowered for
// a climb.
void WeaponBehavior::StayHidden() {
    CancelWeaponPull();
    hideAnimState = true;
    PlayerWeaponsComponent->EndOffhandThrow();
    if (!FPSWalkerComponent->lowerGunForClimb) return BeReady();
    IronsightsComponent->climbMove = isMelee() ? -1.4f : -0.4f;
    canShoot = sprintState = false;
}

void WeaponBehavior::BeReady() {
    // Stamps the time only on the change to ready, so calling this every frame doesn't push
    // recovery back. Ready at 20.0 with recoveryTimeAmt 0.3, the weapon fires in first person
    // after 20.3.
    if (!std::exchange(sprintState, true)) recoveryTime = Clock::Now();
    canShoot = true;
}

void WeaponBehavior::UpdateSprintPose() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // Still getting up from prone: the camera hasn't reached standing height, and the weapon isn't
    // lowered until it has.
    const bool rising = !walker.prone && !walker.proneRisen && walker.midPos < walker.standingCamHeight;
    const bool lowered = !canShoot && !walker.hideWeapon && !walker.crouched && !rising && !reloading() &&
                         !walker.cancelSprint && walker.moving;
    // Goes on only when the pose changes, or the move would be triggered anew each frame.
    if (std::exchange(sprintAnimState, lowered) == lowered) return;
    PlayerWeaponsComponent->sprintSwitchTime = Clock::Now();
    AnimatorComponent->Trigger(lowered ? "Sprinting" : "SprintingReverse");
}

void WeaponBehavior::UpdateOffhandMelee() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (!offhandMeleeAttack || walker.holdingObject || walker.hideWeapon || CameraControlComponent->rotating)
        return;
    if (MouseLookComponent->inputY <= -70 && !allowDownwardMelee) return;
    // Nothing below runs until the last blow's time is over, so meleeActive stays set that long
    // unless other code clears it.
    if (Clock::Now() <= lastMeleeTime + meleeAttackTime) return;

    const bool lastResort = meleeIfNoAmmo && !isMelee() && ammo == 0 && bulletsLeft == 0;
    const bool wanted = InputComponent->meleePress || (lastResort && InputComponent->firePress);
    // A blow still marked active counts as busy. The first call after its time therefore just
    // clears the flag, and a new blow can begin on the next call at the earliest.
    const bool busy = meleeActive || sinceShot() <= fireRate || PlayerWeaponsComponent->offhandThrowActive ||
                      fireHoldMult != 0 || !raised() || (walker.prone && walker.moving) || burstState;
    meleeActive = wanted && !busy;
    if (!meleeActive) {
        if (!loadsByMagazine()) meleeBlendState = false;
        return;
    }
    lastMeleeTime = Clock::Now();
    meleeBlendState = true;
    // Zeroed times make the blow due at once in ShotIsDue, whatever the last shot had scheduled.
    lastFireTime = nextFireTime = 0;
    StopReload();
    otherfx->clip = nullptr;
    Fire();
}

// Runs a pull in three stages: Pull while held, Release once let go, and doReleaseFire when
// releaseTime has passed. For a pull at 10.0 with pullTime 0.5 and releaseTime 0.2, letting go at
// 10.2 still waits until after 10.5 to release, and the shot is passed on after 10.7.
void WeaponBehavior::UpdatePull() {
    PlayerWeapons& inventory = *PlayerWeaponsComponent;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (!fireOnRelease || ammo <= 0 || meleeActive || CameraControlComponent->rotating ||
        inventory.displayingGrenade || walker.holdingObject || walker.hideWeapon || hideAnimState) {
        return;
    }
    const bool isGrenade = weaponNumber == inventory.grenadeWeapon;
    const bool held = (InputComponent->fireHold && !inventory.offhandThrowActive) ||
                      (isGrenade && inventory.pullGrenadeState);
    const bool released = Clock::Now() > releaseTimer + releaseTime;

    // The last part bars a new pull while the previous release is still owed its shot.
    if (held && sinceShot() > fireRate && released && (fireOnReleaseState || !releaseAnimState)) {
        Pull();
    } else if (fireOnReleaseState) {
        if (Clock::Now() > pullTimer + pullTime && raised()) Release();
    } else if (released && std::exchange(releaseAnimState, false)) {
        if (!(doReload && reloading())) {
            doReleaseFire = true;
            otherfx->Stop();
        }
        if (inventory.offhandThrowActive && isGrenade) inventory.grenadeThrownState = true;
    }
}

void WeaponBehavior::Pull() {
    // Runs on every held frame, unlike the part after the early return. With maxHoldTime 2, half a
    // second gives a fireHoldMult of 0.25, and it stops growing at 1.
    fireHoldTimer = std::min(fireHoldTimer + Clock::FrameTime(), maxHoldTime);
    fireHoldMult = fireHoldTimer / maxHoldTime;
    if (!InputComponent->grenadeHold) PlayerWeaponsComponent->pullGrenadeState = false;
    if (pullAnimState || releaseAnimState) return;

    WeaponAnimatorComponent->Trigger("Pull");
    if (tpWeaponAnimType == kBowAnimType && PlayerModelAnim) {
        PlayerModelAnim->Trigger("BowPull");
        if (!FPSWalkerComponent->prone) TriggerIfThere(tpBowAnim, "BowPull");
    }
    if (doCamPullAnim1) MoveCamera("CamMeleeSwingRight", CamPullAnim1speed);
    if (doCamPullAnim2) MoveCamera("CamSwitch", CamPullAnim2speed);
    PlayOther(pullSnd);
    pullTimer = Clock::Now();
    // releaseAnimState is raised at the start of the pull and outlasts Release; it marks the shot
    // as owed until UpdatePull hands it over.
    pullAnimState = releaseAnimState = fireOnReleaseState = true;
    doReleaseFire = false;
}

void WeaponBehavior::Release() {
    pullAnimState = fireOnReleaseState = false;
    releaseTimer = Clock::Now();
    // The pull has ended by now, but during a reload no release move plays, and UpdatePull
    // likewise passes on no shot.
    if (doReload && reloading()) return;
    WeaponAnimatorComponent->Trigger("Fire");
    if (tpWeaponAnimType == kThrownAnimType) TriggerIfThere(PlayerModelAnim, "Throw");
    TriggerIfThere(tpBowAnim, "Release");
    if (doCamReleaseAnim1) MoveCamera("CamMeleeSwingRight", CamReleaseAnim1speed);
    if (doCamReleaseAnim2) MoveCamera("CamSwitch", CamReleaseAnim2speed);
}

// The state is cleared even before setUp_, but sound and animator are touched only after it.
// Weapon number 0 gets no Neutral move.
void WeaponBehavior::CancelWeaponPull(bool neutralAnim) {
    fireOnReleaseState = pullAnimState = releaseAnimState = false;
    fireHoldTimer = fireHoldMult = 0;
    if (!setUp_) return;
    otherfx->Stop();
    if (neutralAnim && weaponNumber != 0) WeaponAnimatorComponent->Trigger("Neutral");
}

}  // namespace bw
