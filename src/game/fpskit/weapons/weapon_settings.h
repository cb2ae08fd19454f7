#pragma once

#include <utility>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

// What makes one first-person weapon differ from another, by topic. WeaponBehavior is all of them.
namespace bw {

class AnimationController;
class Drawable;
class Light;
class ParticleEmitter;

/// Its place in the inventory, and its ammunition.
struct WeaponStock {
    int weaponNumber = 0;  ///< Its slot; set by the inventory.
    bool haveWeapon = false, cycleSelect = true, droppable = true, addsToTotalWeaps = true;
    bool dropWillDupe = false;  ///< It came from a pickup that stayed, so dropping it would make two.
    bool unarmed = false;
    Template weaponDropObj;

    int ammo = 150;  ///< Outside the magazine.
    int bulletsLeft = 0, bulletsPerClip = 30;
    int bulletsToReload = 50;  ///< In one step; fewer than a magazine makes the reload go shell by shell.
    int maxAmmo = 999, AmmoToRefil = 0;
    bool doReload = true;          ///< It has a magazine; without one each shot takes from `ammo`.
    bool nonReloadWeapon = false;  ///< It stays in view when it has neither magazine nor ammunition.
    float reloadTime = 1.75f, reloadLastTime = 1.2f;
};

/// What a shot, a blow or a throw does.
struct WeaponAction {
    int damage = 10;  ///< Of one pellet.
    int force = 200;
    float range = 100;
    float fireRate = 0.097f;  ///< Seconds between shots.
    int projectileCount = 1;
    bool semiAuto = false, burstFire = false;
    bool fireModeSelectable = false, burstAndAuto = false;
    int burstShots = 3;
    bool silentShots = false, fireableUnderwater = true;
    bool disableFiring = false;  ///< In the third-person view.
    LayerMask bulletMask;
    float readyTime = 0.6f, offhandThrowReadyMod = 0.4f;
    bool PistolSprintAnim = false;
    bool verticalWeapon = false;  ///< Held upright, so it must drop further to leave the view.

    float meleeSwingDelay = 0;  ///< Not 0 makes it a melee weapon.
    float tpMeleeSwingDelay = 1;
    bool offhandMeleeAttack = false, meleeIfNoAmmo = false, allowDownwardMelee = true;
    float offhandMeleeDelay = 0.15f, offhandMeleeRange = 1.5f, offhandMeleeDamage = 100;
    float meleeAttackTime = 0.3f;

    bool zoomIsBlock = false, shootFromBlock = false, onlyBlockMelee = false, hitCancelsBlock = true;
    float blockDefenseAmt = 0.5f, blockCoverage = 0.45f;

    int projectilePoolIndex = 0;  ///< 0 for shots that hit at once.
    float projSpawnForward = 0.5f;
    float projectileForce = 0, minimumProjForce = 1.5f;
    bool pullProjectileForce = false;
    float projRotUp = 0, projRotSide = 0;
    float fuseTime = 2;

    bool fireOnRelease = false;  ///< It is drawn back while the trigger is held.
    float pullTime = 0.5f, releaseTime = 0.5f, maxHoldTime = 3;
    bool doCamPullAnim1 = false, doCamPullAnim2 = false, doCamReleaseAnim1 = false, doCamReleaseAnim2 = false;
    float CamPullAnim1speed = 1, CamPullAnim2speed = 1, CamReleaseAnim1speed = 1, CamReleaseAnim2speed = 1;

    SoundPtr fireSnd, fireSndM1GrandFinalRoundSound, meleeSnd, noammoSnd, readySnd;
    SoundPtr reloadSnd, reloadLastSnd, pullSnd, blockSound;
    float fireVol = 0.9f;
};

/// Spread and kick. Angles are degrees.
struct WeaponRecoil {
    float shotSpread = 0;  ///< Metres to the side for each metre ahead.
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float aimDirRecoilIncrease = 2, viewKickIncrease = 1.75f;  ///< Larger grows more slowly.
    bool useWeaponKick = true;
    float kickUp = 7, kickSide = 2, kickRoll = 15;
    bool useViewClimb = false;
    float viewClimbUp = 1, viewClimbSide = 1, viewClimbRight = 0.75f;
    float kickBackAmtUnzoom = -0.025f, kickBackAmtZoom = -0.0175f;
};

/// Where it is held, in its holder's axes, and how it bobs and sways.
struct WeaponPoses {
    bool canZoom = true, canJumpZoom = false;
    bool fpZoomForTp = false;  ///< Its scope needs the first-person view.
    bool showAimingCrosshair = true, showZoomedCrosshair = false;
    float zoomFOV = 55, zoomFOVTp = 0, zoomFOVDz = 53;
    float zoomSensitivity = 0.3f;

    float unzoomXPosition = -0.02f, unzoomYPosition = 0.0127f, unzoomZPosition = 0;
    float zoomXPosition = -0.07f, zoomYPosition = 0.032f, zoomZPosition = 0;
    float backstabXPosition = -0.07f, backstabYPosition = 0.032f, backstabZPosition = 0;
    float walkYPosition = -0.008f, crouchWalkYPosition = -0.01f;
    float crouchYPosition = -0.005f, crouchXPosition = -0.005f;
    float sprintXPosition = 0.075f, sprintYPosition = 0.0075f, sprintZPosition = 0;
    float pullBackAmt = 0;

    Vec3 walkBobPosition{1}, sprintBobPosition{1}, zoomBobPosition{1}, crouchBobPosition{1},
        proneBobPosition{1};
    Vec3 walkBobAngles{1}, sprintBobAngles{1}, zoomBobAngles{1}, crouchBobAngles{1}, proneBobAngles{1};
    float idleSwayAmt = 1, swimIdleSwayAmt = 1, zoomIdleSwayAmt = 1;
    float strafeSideUnzoom = 0.5f, strafeSideZoom = 0.2f, strafeSideSprint = 0.2f;
    float swayAmountUnzoomed = 1, swayAmountZoomed = 1;
    float blockRoll = 30, backstabRoll = 30, rollSwayAmt = 30, strafeRoll = 0.5f;
    float verticalDZUpper = 31, verticalDZLower = 12, horizontalDZ = 48;  ///< The dead zone, in degrees.
};

/// What is seen of it. Offsets are right, up and along the aim, from a point before the camera.
struct WeaponDisplay {
    Ref<Object> weaponMesh;
    Ref<Object> shotOrigin, muzzleFlash;
    float shotOriginDist = 0.5f;

    Ref<Object> muzzleLightObj;
    float muzzleLightDelay = 0.1f, muzzleLightReduction = 100;
    bool useMuzzleSmoke = true;
    Ref<ParticleEmitter> muzzleSmokeParticles, barrelSmokeParticles;
    Vec3 muzzleSmokeOffset, barrelSmokeOffset;
    Color muzzleSmokeColor = kWhite;
    float muzzleSmokeAlpha = 0.25f;
    float smokeForward = 0.15f;
    int barrelSmokeShots = 0;
    float barrelSmokeDuration = 0.35f;  ///< From the shot; the smoke begins only after 0.45 s.
    bool useTracers = true;
    Vec3 tracerOffset;
    float tracerDist = 0, tracerSwimDist = 0, tracerDistTp = 0;

    bool spawnShell = false;
    int shellRBPoolIndex = 0;
    Ref<Object> shellEjectPosition, shellEjectPositionZoom;
    Vec3 shellScale{1};
    float shellEjectDelay = 0;
    float shellForce = 0.2f, shellUp = 0.75f, shellSide = 1, shellForward = 0.1f;
    float shellRotateUp = 0.25f, shellRotateSide = 0.25f;
    int shellDuration = 5;

    bool useLight = false, lightOn = false, flipLightFacing = false, useZoomSwitch = false;
    Ref<Drawable> lightConeMesh;
    Ref<Light> spot, point;
    Ref<Object> lightBaseObj;
    float pointRange1Cam = 1, pointRange2Cam = 1;

    bool shadeWeapon = false, manualShadingMode = false, shaded = false;
    float updateInterval = 0.25f;
    Ref<Drawable> ignoreMeshShading;

    // Parts that only the weapon of one name has.
    Ref<Object> Rocket, HMG2Barrel, ShootgunBullet, shellPos;
    std::vector<Ref<Object>> RevolverBullet;
    Template clip;
    Vec3 DualGun_MuzzleRightPos, DualGun_MuzzleLeftPos, DualGun_ShellRightPos, DualGun_ShellLeftPos;
};

/// Its counterpart in the hands of the full-body model, which sets the links.
struct WeaponOnBody {
    static constexpr int kPistolAnimType = 3, kBowAnimType = 6, kThrownAnimType = 7;

    int tpWeaponAnimType = 0;
    bool tpUseShotgunAnims = false, tpOffhandMeleeIsBash = false;
    Ref<AnimationController> PlayerModelAnim, tpPistolAnim, tpShotgunAnim, tpBowAnim;
    Ref<Drawable> TPmuzzleRenderer;
    Ref<Object> thirdPersonSmokePos, shellEjectPositionTP;
};

}  // namespace bw
