#pragma once

#include "engine/physics/physics.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/weapon_settings.h"

namespace bw {

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class PlayerWeapons;
class SoundSource;

/// One weapon of the first-person rig: a gun, a bow, a grenade, a blade or the empty hands. The inventory
/// keeps one awake at a time. Some names of its object switch on behaviour of their own; see weapon_names.h.
class WeaponBehavior final : public Component,
                             public WeaponStock,
                             public WeaponAction,
                             public WeaponRecoil,
                             public WeaponPoses,
                             public WeaponDisplay,
                             public WeaponOnBody {
public:
    static constexpr float kLongAgo = -16;

    Ref<AnimationController> AnimatorComponent;        ///< On this object: sprinting and switching.
    Ref<AnimationController> WeaponAnimatorComponent;  ///< On `weaponMesh`: firing, reloading, blows.
    Ref<AnimationController> CameraAnimatorComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<Drawable> FPmuzzleRenderer;

    Vec3 origin;  ///< Where shots seem to come from.
    Vec3 weaponLookDirection = kForward;
    Vec3 gunAnglesTarget, gunAngles;  ///< This object's local angles: wanted, and reached.
    float randZkick = 0;              ///< The roll of the last kick.

    bool shooting = false, meleeActive = false, meleeBlendState = false;
    float shootStartTime = kLongAgo, lastMeleeTime = 0;
    int bulletsJustFired = 0;  ///< Without a break.
    bool muzzActive = true;  ///< While clear, effects of the third-person view wait for the arms to come up.

    float startTime = 0, readyTimeAmt = 0;        ///< When it was selected, and how long it takes to raise.
    bool isOffhandThrow = false;                  ///< It comes back from a grenade throw.
    bool canShoot = true, sprintState = false;    ///< Both are clear while it is lowered for a sprint.
    float recoveryTime = 0, recoveryTimeAmt = 0;  ///< When the last sprint ended, and how long that tells.
    bool sprintAnimState = false;

    float reloadStartTime = kLongAgo, reloadEndTime = kLongAgo, reloadLastStartTime = kLongAgo;
    bool lastReload = false;  ///< The closing move of a shell-by-shell reload runs.
    int bulletsReloaded = 0;

    bool pullAnimState = false, releaseAnimState = false, fireOnReleaseState = false, doReleaseFire = false;
    float pullTimer = 0.5f, releaseTimer = 0.5f;  ///< When the pull and the release began.
    float fireHoldTimer = 0, fireHoldMult = 0;    ///< The pull so far: in seconds, and in 0..1.

    Ref<Object> projectile, shell;  ///< The last of each.

    bool isMelee() const { return meleeSwingDelay != 0; }
    bool loadsByMagazine() const { return bulletsToReload == bulletsPerClip; }

    void InitializeWeapon();
    /// Makes at most one shot or blow, if nothing stands in the way.
    void Fire();
    /// Has the shot sound at `playTime` on the audio clock.
    void PlayerAltAutoFireSources(double playTime);
    /// Starts a reload if one is possible, and says so.
    bool CheckForReload();
    /// Ends a running reload where it is.
    void StopReload();
    /// Repeated while rounds go in, until the reload ends or stops: the sound of a shell going in, and
    /// the click of a cartridge.
    void ReloadSound() { PlayOther(reloadSnd); }
    void ReloadOnce() { PlayOther(meleeSnd); }
    void CancelWeaponPull(bool neutralAnim = false);
    /// One pellet's direction in the world; longer than 1 by its spread.
    Vec3 SprayDirection();
    void WeaponKick();
    void HitObject(const Hit& hit, Vec3 directionArg, bool isSecondCast = false);
    /// Switches the flashlight's parts, whatever `lightOn` says.
    void ShowLight(bool on) const;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // weapon_behavior.cpp
    void LinkRig();
    void SetUp();
    void PlayReady();
    void FollowView();
    void ShowAmmunition() const;
    bool named(std::string_view name) const { return object().name() == name; }
    bool thirdPerson() const;
    bool reloading() const;
    bool raised() const;
    float sinceShot() const;
    void PlayOther(const SoundPtr& sound) const;
    void MoveCamera(const char* trigger, float speed) const;
    static void TriggerIfThere(Ref<AnimationController> animator, const char* trigger);

    // weapon_firing.cpp
    void ClickWhenDry();
    void SwitchFireMode();
    void HandleTrigger();
    void ContinueBurst();
    void EndBurst();
    bool MayFire();
    bool ReloadAllowsShot() const;
    bool ShotIsDue();
    void Shoot();
    const char* PrepareNamedShot();
    void SpinBarrel(bool on) const;
    void ActiveRocket();
    void DeactiveRocket();
    void DeactiveHMG2() { SpinBarrel(false); }
    void DeactiveWatchAddButtonObj();

    // weapon_recoil.cpp
    float RecoilGrowth(float divisor) const;
    void ClimbView(float up, float side);
    void SmoothGunAngles();
    void RollModel();

    // weapon_shot.cpp
    Routine FireOneShot();
    float BeginSwing();
    void SpendRound();
    void ResolvePellets();
    void CastBlow();
    void CastBullet();
    void CastBulletFromChest();
    void HitThroughWater(const Hit& hit, Vec3 directionArg);
    void LaunchProjectile();
    Vec3 chest() const;

    // weapon_reload.cpp
    void SuperviseReload();
    void InterruptReload();
    bool MayReload() const;
    Routine Reload();
    void BeginReload();
    Routine LoadTube();
    Routine LoadCylinder();
    void FillMagazine();
    void LoadShells();
    void ForgetShellReload();
    Routine RevolverBulletActive() { return ShowCartridges(1); }
    Routine GrenadeLauncherBulletActive() { return ShowCartridges(0.9f); }
    Routine ShowCartridges(float interval);
    Routine ejectclip(float waitTime);
    void ReloadLast() { PlayOther(reloadLastSnd); }
    void ActiveBulletShell();
    void DeactiveBulletShell();

    // weapon_handling.cpp
    void UpdateReadiness();
    void StayHidden();
    void BeReady();
    void UpdateSprintPose();
    void UpdateOffhandMelee();
    void UpdatePull();
    void Pull();
    void Release();

    // weapon_display.cpp
    Routine MuzzFlash();
    Routine BarrelSmoke();
    Routine EmitTracers(Vec3 tracerDirection);
    Routine SpawnShell();
    Routine WaitForArms();
    void PuffAt(ParticleEmitter& smoke, Vec3 offset, bool centred) const;
    Vec3 BeforeCamera(Vec3 offset) const;
    Ref<Drawable> muzzleRendererComponent() const;
    bool sightsCentred() const;
    void FadeMuzzle();
    void UpdateFlashlight();
    void UpdateShading();

    Ref<Object> mainCamTransform, playerObj;
    Ref<CameraControl> CameraControlComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<InputControl> InputComponent;
    Ref<SoundSource> firefx, otherfx, autoFireAsource2;
    Ref<Light> muzzleLightComponent;
    std::vector<Ref<Drawable>> meshRenderers;

    bool setUp_ = false;
    Vec3 weaponMeshInitalPos, initialWeaponMeshScale{1};
    bool shrunk_ = false;
    bool initialSilentShots = false;
    LayerMask liquidMask;

    // The cadence, on the audio clock while that runs and the weapon is fast, else on game time.
    double nextFireTime = 0, lastFireTime = 0, oldTime = 0;
    double firingPauseMinimumTime = 0.05;
    float oldTimeChecked = 0;
    bool audioDisabled = false, curAutofireAsource = false;
    float firePitch = 1;

    bool semiState = false, burstState = false, burstHold = false;
    int burstShotsFired = 0;
    bool fireModeState = false, cantFireState = false, waterFireState = false;
    bool sprintReloadState = false, hideAnimState = false, swingSide = false;

    Vec3 direction, lookDirection;  ///< Of the current pellet: its spray, and from the chest to its goal.
    int hitCount = 0;

    Vec3 gunAngleVel;
    float initialRollAngle = 0, weapRollAmtSmoothed = 0, rollAngleVel = 0, strafeSmoothed = 0;

    Color muzzleFlashColor{1, 1, 1, 0};
    float muzzleFlashReduction = 6.5f;
    bool barrelSmokeActive = false;
    Ref<Object> shellEjectPos;
    Color smoothedColor = kWhite;
    float lastUpdate = 0;
};

}  // namespace bw
