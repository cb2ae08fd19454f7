/*
 * Changes the weapon in hand. Select judges the request and starts SelectWeapon, which lowers the
 * old weapon, waits 0.2 seconds and brings up the new one; early in the level it skips the sound
 * and the wait. Until TakeOut runs, currentWeapon and CurrentWeaponBehaviorComponent still mean
 * the outgoing weapon. TakeOut then hands the new one to the sights, the player and the camera
 * together, so that they agree.
 */
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"

namespace bw {
namespace {

// Seconds into the level before which a switch makes no sound, and takes no time.
constexpr float kSilentUntil = 1, kInstantUntil = 2;

}  // namespace

// Slot 0 can be had without being owned, since SelectWeapon clears its haveWeapon whenever another
// slot is chosen. An off-hand throw also reaches slots whose cycleSelect is clear.
bool PlayerWeapons::MaySelect(int index, bool isOffhandThrow) const {
    const WeaponBehavior& wanted = slot(index);
    return (wanted.haveWeapon || index == 0) && (wanted.cycleSelect || isOffhandThrow) &&
           !FPSWalkerComponent->hideWeapon && !pullGrenadeState;
}

bool PlayerWeapons::Select(int index, bool isOffhandThrow, bool endOffhandThrow) {
    // Judged before the routine starts, since that can change the answer: InitializeWeapon sets
    // hideWeapon for some empty weapons. True means accepted, not finished.
    const bool accepted = MaySelect(index, isOffhandThrow);
    StartRoutine(&PlayerWeapons::SelectWeapon, index, isOffhandThrow, endOffhandThrow);
    return accepted;
}

Routine PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    dropWeapon = false;
    if (!MaySelect(index, isOffhandThrow)) co_return;
    // Choosing the slot already in hand keeps the older memory: going from 3 to 0, then choosing 0
    // again, still leads back to 3.
    if (index != currentWeapon) PreviousWeaponIndex = currentWeapon;
    if (index != 0) slot(0).haveWeapon = false;
    FPSPlayerComponent->zoomed = false;
    switchTime = Clock::Now();
    PutAway(slot(currentWeapon));
    if (Clock::SceneTime() > kSilentUntil) AnnounceSwitch(index, isOffhandThrow);
    if (Clock::SceneTime() > kInstantUntil) {
        IronsightsComponent->switchMove =
            slot(currentWeapon).verticalWeapon && !isOffhandThrow ? -1.2f : -0.4f;
        co_await Wait(0.2f);
    }
    TakeOut(index, endOffhandThrow);
}

void PlayerWeapons::PutAway(WeaponBehavior& outgoing) {
    if (!outgoing.object().activeInScene()) return;
    if (outgoing.useLight) outgoing.ShowLight(false);
    // Asked before StopReload, which ends the very reload this looks for. A shell-by-shell reload
    // also has its mesh animation and its count to reset.
    if (!outgoing.loadsByMagazine() && IronsightsComponent->reloading) {
        outgoing.WeaponAnimatorComponent->Trigger("Neutral");
        outgoing.bulletsReloaded = 0;
    }
    outgoing.StopReload();
    AnimateSwitch(outgoing, "Switch");
}

void PlayerWeapons::AnnounceSwitch(int index, bool isOffhandThrow) {
    if (!isOffhandThrow && !displayingGrenade) aSource->PlayOnce(changesnd);
    if (weaponOrder[index]->name() == WeaponName::Grenade && slot(index).ammo > 0) {
        GernadeIsThrowing = true;
        // Choosing the grenade again restarts the 1 second. By its end TakeOut has made the
        // grenade the current weapon, which is the one ThrowGernade fires.
        Cancel(&PlayerWeapons::ThrowGernade);
        Schedule(&PlayerWeapons::ThrowGernade, 1);
    }
    AnimationController& camera = *CameraControlComponent->Get<AnimationController>();
    // MoveCamera may have left another speed on the camera's animator.
    camera.speed = 1;
    camera.Trigger("CamSwitch");
}

/// Plays `trigger`, or goes straight to the sprint pose.
void PlayerWeapons::AnimateSwitch(WeaponBehavior& weapon, const char* trigger) const {
    const bool running = FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove;
    weapon.AnimatorComponent->Trigger(running ? "SprintBack" : trigger);
    if (running) weapon.sprintAnimState = true;
}

void PlayerWeapons::TakeOut(int index, bool endOffhandThrow) {
    WeaponBehavior& weapon = slot(index);
    Object& gun = weapon.object();
    for (const Ref<Object>& other : weaponOrder) {
        if (other.get() == &gun) continue;
        WeaponBehavior& stowed = *other->Get<WeaponBehavior>();
        if (other->active()) {
            stowed.AnimatorComponent->Trigger("SprintBack");
            weapon.sprintAnimState = true;
        }
        stowed.sprintState = true;
        other->SetPosition(object().position());
        other->SetActive(false);
    }

    IronsightsComponent->gunObj = IronsightsComponent->gun = CameraControlComponent->gun = gun;
    IronsightsComponent->WeaponBehaviorComponent = FPSPlayerComponent->WeaponBehaviorComponent =
        CurrentWeaponBehaviorComponent = weapon;
    // Activation comes before InitializeWeapon, because the first OnEnabled finds the rig
    // references which that uses.
    gun.SetActive(true);
    if (endOffhandThrow) {
        // Set before InitializeWeapon, whose PlayReady uses up the flag. Moving switchTime back
        // makes the switch count as half a second older: one begun at 10 counts from 9.5.
        weapon.isOffhandThrow = true;
        switchTime -= 0.5f;
    }
    weapon.InitializeWeapon();
    currentWeapon = index;
    gun.SetLocalPosition(gun.localPosition() - kUp * 0.3f);
    if (Clock::SceneTime() > kInstantUntil) {
        IronsightsComponent->switchMove = 0;
        AnimateSwitch(weapon, "SwitchReverse");
    } else {
        weapon.AnimatorComponent->Trigger("IdleForward");
    }
}

}  // namespace bw
