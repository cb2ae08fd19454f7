/*
 * Runs a reload as a routine that other calls may start or cut short. SuperviseReload starts it on
 * an empty magazine and interrupts it for sprinting, firing or hiding; CheckForReload starts it
 * for a part-used one. Reload asks MayReload, announces itself through BeginReload, waits, and
 * then either fills the magazine in one go or loads one step of shells, after which LoadShells
 * starts Reload again. The parts share the `reloading` flag, bulletsReloaded and the time stamps.
 * Sounds and shell displays run on timers of their own, so stopping the routine alone does not end
 * them.
 */
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/show.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"

namespace bw {
namespace {

// Seconds of scene time during which MayReload refuses.
constexpr float kNoReloadAtStart = 2;

}  // namespace

void WeaponBehavior::SuperviseReload() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool fireHold = InputComponent->fireHold;
    // Sprinting breaks off a reload only while the player really moves, and not if the trigger is
    // held or the sprint is being cancelled.
    const bool runsOff =
        walker.sprintActive && !walker.sprintReload && !fireHold && !walker.cancelSprint && walker.moving;
    // Only a shell-by-shell reload gives way to the trigger, and only after two full steps.
    // LoadShells stamps reloadEndTime at each step, so the delay counts from the latest one.
    const bool wantsToFire = fireHold && !loadsByMagazine() && bulletsReloaded >= 2 * bulletsToReload &&
                             Clock::Now() > reloadEndTime + reloadTime;
    // Returns even when no reload is running, so that none is started below under the same
    // conditions.
    if (runsOff || wantsToFire || walker.hideWeapon) {
        if (reloading()) InterruptReload();
        return;
    }
    const bool handsFree =
        (canShoot || walker.sprintReload) && !PlayerWeaponsComponent->switching && raised();
    if (bulletsLeft <= 0 && ammo >= 1 && sinceShot() > fireRate && handsFree && !reloading())
        StartRoutine(&WeaponBehavior::Reload);
}

void WeaponBehavior::InterruptReload() {
    StopReload();
    if (!loadsByMagazine()) ForgetShellReload();
    MoveCamera("CamIdle", 1);
    // Past the halfway point the magazine counts as loaded: with a reloadTime of 1.75, a break at
    // 0.9 s fills it and one at 0.8 s does not. While sprintReloadState is set this credit is
    // withheld, and CheckForReload sets it too.
    if (loadsByMagazine() && Clock::Now() > reloadStartTime + reloadTime / 2 && !sprintReloadState) {
        FillMagazine();
        sprintReloadState = true;
        return;
    }
    otherfx->clip = nullptr;
    if (loadsByMagazine()) WeaponAnimatorComponent->Trigger("Reload");  // Given again, it leads back to rest.
}

void WeaponBehavior::StopReload() {
    if (!setUp_) return;
    IronsightsComponent->reloading = false;
    StopRoutine(&WeaponBehavior::Reload);
    // LoadTube and LoadCylinder cancel these timers only after their own waits. Stopped midway
    // they never get there, and the sounds would go on repeating.
    Cancel(&WeaponBehavior::ReloadSound);
    Cancel(&WeaponBehavior::ReloadOnce);
    Cancel(&WeaponBehavior::ActiveBulletShell);
    DeactiveBulletShell();
}

void WeaponBehavior::ForgetShellReload() {
    // With the count at 0, Reload skips its wait before the next first step.
    bulletsReloaded = 0;
    reloadStartTime = reloadEndTime = reloadLastStartTime = kLongAgo;
}

// True means that the routine was started; MayReload can still turn it down inside.
bool WeaponBehavior::CheckForReload() {
    const bool needed = doReload && ammo > 0 && bulletsLeft < bulletsPerClip;
    if (!needed || reloading() || sinceShot() <= fireRate || InputComponent->fireHold) return false;
    sprintReloadState = true;
    StartRoutine(&WeaponBehavior::Reload);
    return true;
}

bool WeaponBehavior::MayReload() const {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // The larger of the two inputs decides, so a light push on the stick does not count as running
    // hard.
    const bool runsHard =
        walker.sprintActive && std::max(std::abs(walker.inputX), std::abs(walker.inputY)) > 0.75f;
    if (runsHard && !walker.cancelSprint && !walker.sprintReload) return false;
    return !meleeActive && !walker.hideWeapon && Clock::SceneTime() > kNoReloadAtStart && ammo >= 1;
}

Routine WeaponBehavior::Reload() {
    if (!MayReload()) co_return;
    BeginReload();
    if (named(WeaponName::Shotgun)) co_await LoadTube();
    // The first step of a shell reload comes without this wait; later steps are spaced by it.
    if (loadsByMagazine() || bulletsReloaded >= 1) co_await Wait(reloadTime);
    co_await LoadCylinder();
    if (loadsByMagazine()) {
        IronsightsComponent->reloading = false;
        FillMagazine();
    } else {
        LoadShells();
    }
}

void WeaponBehavior::BeginReload() {
    FPSPlayerComponent->zoomed = false;
    // Shell loaders get their sound and camera movement in LoadShells, once per step.
    if (loadsByMagazine()) {
        otherfx->volume = 1;
        otherfx->clip = reloadSnd;
        otherfx->Play();
        const bool rifle = weaponNumber >= 5 && weaponNumber <= 7;
        MoveCamera(PistolSprintAnim ? "CamReloadPistol" : rifle ? "CamReloadAK47" : "CamReloadMP5", 1);
        WeaponAnimatorComponent->Trigger("Reload");
    }
    IronsightsComponent->reloading = true;
    // InterruptReload measures the halfway point from here.
    reloadStartTime = Clock::Now();
    EndBurst();
    if (named(WeaponName::ClipRifle)) StartRoutine(&WeaponBehavior::ejectclip, 0.0f);
}

Routine WeaponBehavior::LoadTube() {
    // The shell is hidden at 2.8 s, later than this routine's wait of 2.6 s. A hide left over from
    // an earlier run would otherwise blank the shell in the new one.
    Cancel(&WeaponBehavior::DeactiveBulletShell);
    ScheduleRepeating(&WeaponBehavior::ReloadSound, 0.6f, 0.3f);
    Schedule(&WeaponBehavior::ActiveBulletShell, 0.8f);
    Schedule(&WeaponBehavior::DeactiveBulletShell, 2.8f);
    co_await Wait(2.6f);
    Cancel(&WeaponBehavior::ReloadSound);
    ReloadLast();
}

/// Does nothing for a weapon without one.
Routine WeaponBehavior::LoadCylinder() {
    struct Cylinder {
        std::string_view weapon;
        Routine (WeaponBehavior::*display)();
        float interval, seconds;
    };
    static constexpr std::array<Cylinder, 3> kCylinders{{
        {WeaponName::Revolver, &WeaponBehavior::RevolverBulletActive, 0.6f, 3.5f},
        {WeaponName::HeavyRevolver, &WeaponBehavior::RevolverBulletActive, 1, 5.5f},
        {WeaponName::GrenadeLauncher, &WeaponBehavior::GrenadeLauncherBulletActive, 0.9f, 5},
    }};
    // The match is on the object's name, so an object with another name skips this stage without
    // notice.
    const auto cylinder = std::ranges::find(kCylinders, object().name(), &Cylinder::weapon);
    if (cylinder == kCylinders.end()) co_return;

    // StopReload does not end the display routine, so one left from an interrupted reload is
    // stopped before a new one runs beside it.
    StopRoutine(cylinder->display);
    StartRoutine(cylinder->display);
    ScheduleRepeating(&WeaponBehavior::ReloadOnce, cylinder->interval, cylinder->interval);
    // Both waits count: the revolver takes 0.6 + 3.5 = 4.1 s here, on top of reloadTime if that
    // was waited for.
    co_await Wait(cylinder->interval);
    WeaponAnimatorComponent->Trigger("ReloadBetween");
    co_await Wait(cylinder->seconds);
    Cancel(&WeaponBehavior::ReloadOnce);
    ReloadLast();
    WeaponAnimatorComponent->Trigger("ReloadEnd");
}

void WeaponBehavior::FillMagazine() {
    // Never takes more than the reserve holds: with 12 of 30 loaded and 10 in reserve, 10 go in,
    // leaving 22 and 0.
    const int loaded = std::min(ammo, bulletsPerClip - bulletsLeft);
    bulletsLeft += loaded;
    ammo -= loaded;
    ActiveRocket();  // Also when the rocket was picked up after the last shot.
}

void WeaponBehavior::LoadShells() {
    const int bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (bulletsNeeded < 1) {
        IronsightsComponent->reloading = false;
        bulletsReloaded = 0;
        return;
    }
    // A step cut short by the reserve still loads what there is, but does not add to
    // bulletsReloaded.
    const int wanted = std::min(bulletsNeeded, bulletsToReload), loaded = std::min(wanted, ammo);
    bulletsLeft += loaded;
    ammo -= loaded;
    if (loaded == wanted) bulletsReloaded += bulletsToReload;

    // Started even after the last step. If that step filled the magazine and ammo remains, the
    // extra pass finds bulletsNeeded at 0 and clears bulletsReloaded above.
    StartRoutine(&WeaponBehavior::Reload);
    CameraAnimatorComponent->Trigger("CamReloadSingle");
    // bulletsNeeded dates from before this step, ammo from after it. Loading singly with two
    // missing, this is true at the first shell and false at the second.
    const bool more = bulletsNeeded > bulletsToReload && ammo > 0;
    if (!FPSWalkerComponent->prone) TriggerIfThere(PlayerModelAnim, more ? "ReloadSingle" : "ReloadLast");
    if (!more) {
        WeaponAnimatorComponent->Trigger("Neutral");
        if (tpUseShotgunAnims) TriggerIfThere(tpShotgunAnim, "Pump");
        reloadLastStartTime = Clock::Now();
        IronsightsComponent->reloading = false;
    }
    otherfx->clip = more ? reloadSnd : reloadLastSnd;
    // Scaled by the clock, so the sound slows down with the game.
    otherfx->pitch = Random().Float(0.95f, 1) * Clock::Scale();
    PlayOther(otherfx->clip);
    reloadEndTime = Clock::Now();
}

Routine WeaponBehavior::ShowCartridges(float interval) {
    // All are hidden first, then one appears per interval: six at 0.6 s are complete after 3.6 s.
    Show(RevolverBullet, false);
    for (const Ref<Object>& cartridge : RevolverBullet) {
        co_await Wait(interval);
        Show(cartridge, true);
    }
}

Routine WeaponBehavior::ejectclip(float waitTime) {
    constexpr float kClipLasts = 10;
    co_await Wait(waitTime);
    if (!clip || !shellPos) co_return;
    const Ref<Object> ejected = Spawn(clip, shellPos->position(), shellPos->rotation());
    // Removal is booked before the routine waits again, so stopping it there leaves no clip lying
    // about.
    Destroy(ejected, kClipLasts);
    co_await NextFrame();
    RigidBody& body = *ejected->Get<RigidBody>();
    body.PushLocally({60, 160, 0});
    body.TwistLocally({1000, 40, 1600});
    ejected->SetLocalRotation(object().localRotation() * FromEuler(0, Random().Float(-90, 90), 0));
}

void WeaponBehavior::ActiveBulletShell() {
    Show(ShootgunBullet, true);
}

void WeaponBehavior::DeactiveBulletShell() {
    Show(ShootgunBullet, false);
}

}  // namespace bw
