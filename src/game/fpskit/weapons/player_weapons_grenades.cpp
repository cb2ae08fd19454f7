/*
 * Throws grenades in two ways: from the off hand, where a held key borrows the hands from the
 * current weapon, and from a button, which selects slot 0 and leaves the rest to timers. The
 * button's stages book one another: the switch schedules ThrowGernade, which schedules the return
 * to the previous weapon, which in turn schedules the release of the button. The off-hand way
 * remembers the old weapon in prevWepToGrenIndex, the button in PreviousWeaponIndex.
 */
#include "engine/scene/clock.h"
#include "engine/ui/control.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/player/hud/button_controller.h"

namespace bw {

void PlayerWeapons::HandleGrenadeKeys() {
    if (InputComponent->selectGrenPress && !displayingGrenade) ShowNextGrenade();

    const bool canThrow = currentWeapon != grenadeWeapon && GrenadeWeaponBehaviorComponent->ammo > 0 &&
                          !displayingGrenade && !pullGrenadeState && !CameraControlComponent->rotating &&
                          MaySelect(grenadeWeapon, true);
    if (!InputComponent->grenadeHold || !canThrow) return;
    CurrentWeaponBehaviorComponent->CancelWeaponPull();
    offhandThrowActive = true;
    prevWepToGrenIndex = currentWeapon;
    Select(grenadeWeapon, true);
    // Set after the request, because MaySelect refuses every slot while this flag is up.
    pullGrenadeState = true;
}

void PlayerWeapons::ShowNextGrenade() {
    const auto carried = [&](int kind) {
        const WeaponBehavior& grenade = *grenadeOrder[kind]->Get<WeaponBehavior>();
        return grenade.haveWeapon && grenade.ammo > 0;
    };
    const int kinds = static_cast<int>(grenadeOrder.size());
    do {
        // The walk also stops at kind 0, carried or not, so it ends when nothing is left: from
        // kind 1 of 3, with kind 2 used up, it goes to 2 and then 0. The list must not be empty,
        // as its size is the divisor.
        currentGrenade = (currentGrenade + 1) % kinds;
    } while (currentGrenade != 0 && !carried(currentGrenade));
    if (!carried(currentGrenade)) return;

    GrenadeWeaponBehaviorComponent = grenadeOrder[currentGrenade]->Get<WeaponBehavior>();
    grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    prevWepToGrenIndex = currentWeapon;
    displayingGrenade = true;
    grenDisplayTime = Clock::Now();
    Select(grenadeWeapon, true);
    StartRoutine(&PlayerWeapons::DisplayGrenadeSwitch);
}

Routine PlayerWeapons::DisplayGrenadeSwitch() {
    co_await Wait(1);
    // The last argument lets the old weapon come up with the ready time of a finished throw, and
    // without its ready sound.
    Select(prevWepToGrenIndex, false, true);
}

void PlayerWeapons::GernadeThrow() {
    Control& button = *GernadeButton->Get<Control>();
    if (slot(0).ammo <= 0 || !button.usable) return;
    RunningDefault = std::exchange(InputComponent->sprintHold, false);
    button.usable = false;
    // If slot 0 bears the grenade's name, AnnounceSwitch books the throw 1 second ahead, and the
    // check below counts on that being done when Select returns. With the 0.8 and 1 second of the
    // later stages, the button is back after about 2.8 seconds.
    Select(0);
    // Without a throw under way, nothing else would give button and sprint back.
    if (!IsScheduled(&PlayerWeapons::ThrowGernade)) ActiveGernadeButton();
}

void PlayerWeapons::ThrowGernade() {
    InputComponent->firePress = InputComponent->fireHold = InputComponent->fireModePress = true;
    CurrentWeaponBehaviorComponent->Fire();
    // Leaves one pending return at most, timed from the latest throw.
    Cancel(&PlayerWeapons::WeaponChangeAfterGernadeThrow);
    Schedule(&PlayerWeapons::WeaponChangeAfterGernadeThrow, 0.8f);
    if (slot(0).ammo > 0) return;

    Cancel(&PlayerWeapons::DeactiveGrenadeButtonObj);
    if (const Ref<ButtonController> buttons = ButtonController::Instance) {
        Show(buttons->WatchAddButtonObj, false);
        Show(buttons->EarnHealthButtonObj, false);
    }
    Schedule(&PlayerWeapons::DeactiveGrenadeButtonObj, 10);
}

void PlayerWeapons::WeaponChangeAfterGernadeThrow() {
    GernadeIsThrowing = false;
    Select(PreviousWeaponIndex);
    Schedule(&PlayerWeapons::ActiveGernadeButton, 1);
}

void PlayerWeapons::ActiveGernadeButton() {
    if (RunningDefault) InputComponent->sprintHold = true;
    if (GernadeButton) GernadeButton->Get<Control>()->usable = true;
}

}  // namespace bw
