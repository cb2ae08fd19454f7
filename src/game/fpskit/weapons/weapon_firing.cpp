/*
 * Turns the trigger into shots. HandleTrigger decides by fire mode when to call Fire, which asks
 * MayFire whether the weapon is able to and ShotIsDue whether it is time, and then Shoot plays the
 * sound, moves the schedule on and starts the shot's routines. lastFireTime and nextFireTime are
 * in audio time or game time, as ShotIsDue chooses. A blow takes the same path with meleeActive
 * set, which skips many of the checks.
 */
#include "engine/animation/animation_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"
#include "game/player/hud/button_controller.h"

namespace bw {
namespace {

constexpr double kSchedulingTime = 0.1;    ///< A shot may be made this early; its sound waits.
constexpr float kAudioClockRate = 0.3f;    ///< Slower weapons keep to game time.
constexpr float kSettledProgress = 0.65f;  ///< Of the weapon object's current move.
constexpr float kClockCheckInterval = 2;
constexpr float kRefillButtonSeconds = 10;

}  // namespace

// Gives one click per press: letting go of the trigger arms cantFireState and the click clears it.
// Letting go also clears waterFireState, which MayFire sets under water.
void WeaponBehavior::ClickWhenDry() {
    if (!InputComponent->fireHold) {
        cantFireState = true;
        waterFireState = false;
        // Samples the audio clock while the trigger is up. ShotIsDue compares the sample with the
        // current time, and if they are equal it takes the audio clock to be standing still.
        if (Clock::Now() > oldTimeChecked + kClockCheckInterval) {
            oldTime = Audio::Now();
            oldTimeChecked = Clock::Now();
        }
        return;
    }
    // With meleeIfNoAmmo an empty weapon doesn't click, because UpdateOffhandMelee turns that
    // press into a blow.
    const bool dry = doReload && bulletsLeft <= 0 && ammo <= 0 && !meleeIfNoAmmo;
    if (!dry || !cantFireState || !canShoot || AnimatorComponent->Progress() <= kSettledProgress) return;
    PlayOther(noammoSnd);
    shooting = cantFireState = false;
    if (named(WeaponName::Grenade)) return;
    // Cancelling first restarts the countdown: clicks at 0 and 6 seconds hide the button at 16,
    // not at 10.
    Cancel(&WeaponBehavior::DeactiveWatchAddButtonObj);
    if (ButtonController::Instance) Show(ButtonController::Instance->EarnHealthButtonObj, false);
    Schedule(&WeaponBehavior::DeactiveWatchAddButtonObj, kRefillButtonSeconds);
}

void WeaponBehavior::DeactiveWatchAddButtonObj() {
    if (ButtonController::Instance) Show(ButtonController::Instance->WatchAddButtonObj, false);
}

void WeaponBehavior::SwitchFireMode() {
    if (!InputComponent->fireModePress && !InputComponent->xboxDpadUpPress) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || AnimatorComponent->Progress() <= kSettledProgress)
        return;
    EndBurst();
    doReleaseFire = false;
    if (!fireModeSelectable) return;

    // semiAuto still holds the mode being left here, so leaving single shots gives the quick 6.5
    // fade.
    muzzleFlashReduction = projectileCount > 1 ? 2 : semiAuto ? 6.5f : 3.5f;
    // Both modes are worked out from the old values, so the order of these lines matters. With
    // burstAndAuto the cycle is single, burst, automatic, single; without it, single and automatic
    // alternate.
    const bool wasAutomatic = !semiAuto && !burstFire;
    burstFire = semiAuto && burstAndAuto;
    semiAuto = wasAutomatic;
    fireModeState = false;
    PlayOther(noammoSnd);
}

void WeaponBehavior::HandleTrigger() {
    // A fireOnRelease weapon ignores the button here and waits for doReleaseFire, which UpdatePull
    // sets once the release has played out.
    const bool pressed =
        fireOnRelease ? doReleaseFire && !waterFireState : InputComponent->fireHold && !meleeActive;
    const bool rotary = named(WeaponName::RotaryGun) && HMG2Barrel;
    if (!pressed) {
        // This branch runs on every call with the trigger up, so the test keeps one spin-down
        // pending. Pressing again within 0.3 seconds cancels it and the barrel never stops.
        if (rotary && !IsScheduled(&WeaponBehavior::DeactiveHMG2))
            Schedule(&WeaponBehavior::DeactiveHMG2, 0.3f);
        semiState = burstHold = false;
    } else {
        if (rotary) {
            SpinBarrel(true);
            Cancel(&WeaponBehavior::DeactiveHMG2);
        }
        if (semiAuto) {
            if (!semiState) Fire();
            // Set after Fire, since MayFire refuses a single shot once it is set. It is set even
            // if no shot came, so a press made too early is spent and holding on doesn't fire
            // later.
            semiState = true;
        } else if (!burstFire) {
            Fire();
        } else if (!burstState && !burstHold) {
            burstState = true;
            // Stays set until the trigger is let go, so holding it gives one burst and not a
            // string of them.
            burstHold = burstShotsFired < burstShots;
        }
    }
    // Outside the pressed branch, so a burst runs to its end after the trigger is let go.
    if (burstState && burstFire) ContinueBurst();
}

void WeaponBehavior::ContinueBurst() {
    if (!canShoot || reloading() || PlayerWeaponsComponent->switching || !raised()) EndBurst();
    // A burst that has run dry is over too, or it would bar blows for as long as the weapon is empty.
    if (burstShotsFired < burstShots && (doReload ? bulletsLeft : ammo) > 0) {
        Fire();
    } else {
        EndBurst();
    }
}

void WeaponBehavior::EndBurst() {
    burstState = false;
    burstShotsFired = 0;
}

void WeaponBehavior::Fire() {
    if (!MayFire()) return;
    if (ShotIsDue()) Shoot();
    if (named(WeaponName::Grenade)) WeaponAnimatorComponent->Trigger("Fire");
}

// A blow skips the ammo, water, reload and canShoot tests, but is still refused while the camera
// rotates, when disableFiring applies in third person, or when the weapon isn't raised.
bool WeaponBehavior::MayFire() {
    if (!meleeActive && ((doReload ? bulletsLeft : ammo) < 1 || (semiAuto && semiState))) return false;
    if (CameraControlComponent->rotating || (disableFiring && thirdPerson())) return false;

    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (walker.holdingBreath && !meleeActive && !(fireableUnderwater && !walker.lowerGunForSwim)) {
        // Clicks once per press. waterFireState then holds back a release shot in HandleTrigger
        // until the trigger has been up.
        if (std::exchange(cantFireState, false)) {
            PlayOther(noammoSnd);
            waterFireState = true;
        }
        return false;
    }
    if (!isMelee() && !meleeActive && !ReloadAllowsShot()) return false;

    // recoveryTime is stamped by BeReady when the weapon comes back up; third person doesn't wait
    // for it.
    const bool recovered = recoveryTime + recoveryTimeAmt < Clock::Now() || thirdPerson();
    const bool ready = canShoot && !PlayerWeaponsComponent->switching && recovered;
    return (ready || doReleaseFire || meleeActive) && raised();
}

// Loading round by round can be broken off by a shot, loading by magazine can't. With
// bulletsToReload 1 it takes two rounds in the weapon, and with reloadEndTime 10 and reloadTime
// 0.7 the time must be past 10.7.
bool WeaponBehavior::ReloadAllowsShot() const {
    if (!reloading()) return true;
    return !loadsByMagazine() && bulletsLeft >= 2 * bulletsToReload &&
           Clock::Now() > reloadEndTime + reloadTime;
}

bool WeaponBehavior::ShotIsDue() {
    const bool onAudioClock = Audio::Now() != oldTime && fireRate < kAudioClockRate;
    const double time = onAudioClock ? Audio::Now() : Clock::PreciseNow();
    // The two clocks count from different starting points, so times noted on the audio clock are
    // dropped when game time takes over.
    if (!std::exchange(audioDisabled, !onAudioClock) && !onAudioClock) lastFireTime = nextFireTime = 0;

    // Example with fireRate 0.1, last shot 5.0 and next 5.1: calls before 5.08 are refused, one at
    // 5.08 passes, and its sound is set for 5.1.
    if (time < lastFireTime + 0.8 * fireRate) return false;
    // After a pause the schedule starts afresh from now. Left in the past, it would let shots out
    // too fast until it had caught up.
    if (time > lastFireTime + firingPauseMinimumTime) nextFireTime = time;
    if (Clock::Scale() < 1 && sinceShot() < fireRate) return false;
    return time > nextFireTime - kSchedulingTime;
}

void WeaponBehavior::Shoot() {
    firePitch = Random().Float(0.96f, 1);
    silentShots = meleeActive || initialSilentShots;
    // Blows and shots at an altered game speed sound at once; the others are scheduled for
    // nextFireTime, which must therefore be read before it moves on below.
    if (meleeActive || Clock::Scale() != 1) {
        firefx->volume = fireVol;
        firefx->PlayOnce(meleeActive ? meleeSnd : fireSnd);
    } else {
        WeaponAnimatorComponent->Trigger(PrepareNamedShot());
        PlayerAltAutoFireSources(nextFireTime);
    }
    // Keeps the planned time, not the time of the call, so shots accepted early don't speed up the
    // rate.
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;
    if (!loadsByMagazine()) ForgetShellReload();

    // Stopped first, so that a run left over from the last shot doesn't continue beside the new
    // one.
    StopRoutine(&WeaponBehavior::FireOneShot);
    StartRoutine(&WeaponBehavior::FireOneShot);
    StopReload();
    otherfx->clip = nullptr;

    if (!isMelee() && !meleeActive) {
        // Counted before MuzzFlash starts, which compares it with barrelSmokeShots.
        ++bulletsJustFired;
        StartRoutine(&WeaponBehavior::MuzzFlash);
        if (spawnShell) StartRoutine(&WeaponBehavior::SpawnShell);
    }
    if (FPSWalkerComponent->holdingObject) return;
    shootStartTime = Clock::Now();
    shooting = true;
    doReleaseFire = false;
}

/// Returns the trigger of the shot's move.
const char* WeaponBehavior::PrepareNamedShot() {
    if (named(WeaponName::RocketLauncher) && Rocket) {
        Schedule(&WeaponBehavior::DeactiveRocket, 0);
        if (ammo > 0) Schedule(&WeaponBehavior::ActiveRocket, 0.85f);
    }
    if (!named(WeaponName::TwinPistols)) return "Fire";
    // The round count picks the pistol: 7 left fires the left one with Fire2, 6 the right one with
    // Fire. The muzzle is moved here, before Shoot starts MuzzFlash.
    const bool left = bulletsLeft % 2 == 1;
    muzzleFlash->SetLocalPosition(left ? DualGun_MuzzleLeftPos : DualGun_MuzzleRightPos);
    if (shellEjectPos) shellEjectPos->SetLocalPosition(left ? DualGun_ShellLeftPos : DualGun_ShellRightPos);
    return left ? "Fire2" : "Fire";
}

void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    const bool finalRound = bulletsLeft == 1 && fireSndM1GrandFinalRoundSound;
    firefx->clip = finalRound ? fireSndM1GrandFinalRoundSound : fireSnd;
    autoFireAsource2->clip = fireSnd;
    // Two sources take turns, so that no shot cuts the last one off. Only the first has the final round.
    SoundSource& source = curAutofireAsource || finalRound ? *firefx : *autoFireAsource2;
    // True when the second source played this shot, which sends the next one to firefx.
    curAutofireAsource = &source != firefx.get();
    source.volume = fireVol;
    source.PlayAt(playTime);
}

// HMG2Barrel must be set, which HandleTrigger checks before calling. Its animation and its sound
// are each optional.
void WeaponBehavior::SpinBarrel(bool on) const {
    if (const Ref<AnimationController> spin = HMG2Barrel->Get<AnimationController>()) spin->SetEnabled(on);
    if (const Ref<SoundSource> whir = HMG2Barrel->Get<SoundSource>()) whir->SetEnabled(on);
}

void WeaponBehavior::ActiveRocket() {
    Show(Rocket, true);
}

void WeaponBehavior::DeactiveRocket() {
    Show(Rocket, false);
}

}  // namespace bw
