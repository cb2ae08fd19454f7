/*
 * Ties a weapon to the player's rig, readies it whenever it is taken out, and sets the order of
 * its work in each frame. The first OnEnabled finds the shared components and records the weapon's
 * resting state, so it must come before InitializeWeapon. In a frame, view, light, shading and
 * ammunition readout are updated even for empty hands; reloading, pulling and firing need an armed
 * weapon and a living player. Raising and shooting are timed by comparing stored start times with
 * the clock.
 */
#include "game/fpskit/weapons/weapon_behavior.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/ammo_text.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"

namespace bw {
namespace {

constexpr int kWaterLayer = 18;
constexpr float kQuietStart = 2;  ///< No weapon is raised with a flourish this soon after the level began.
constexpr float kShootingLasts = 0.2f;

}  // namespace

void WeaponBehavior::OnEnabled() {
    barrelSmokeActive = false;  // Its routine ended when the weapon was put away.
    // Setup must happen once only: the mesh may since have been shrunk for the third-person view,
    // and recording its scale again would lose the real one.
    if (std::exchange(setUp_, true)) return;
    LinkRig();
    SetUp();
}

void WeaponBehavior::LinkRig() {
    CameraControlComponent = CameraControl::Main();
    mainCamTransform = CameraControlComponent->object();
    playerObj = CameraControlComponent->playerObj;
    FPSPlayerComponent = playerObj->Get<FPSPlayer>();
    FPSWalkerComponent = playerObj->Get<FPSRigidBodyWalker>();
    IronsightsComponent = playerObj->Get<Ironsights>();
    InputComponent = playerObj->Get<InputControl>();
    MouseLookComponent = FPSPlayerComponent->MouseLookComponent;
    PlayerWeaponsComponent = CameraControlComponent->weaponObj->Get<PlayerWeapons>();

    AnimatorComponent = Get<AnimationController>();
    WeaponAnimatorComponent = weaponMesh->Get<AnimationController>();
    CameraAnimatorComponent = mainCamTransform->Get<AnimationController>();

    const auto aSources = CameraControlComponent->weaponObj->GetAll<SoundSource>();
    // The order of the sources on the weapon root decides their roles: the first and third play
    // shots, the second everything else. The root needs at least three.
    firefx = aSources.at(0);
    otherfx = aSources.at(1);
    autoFireAsource2 = aSources.at(2);
}

void WeaponBehavior::SetUp() {
    weaponMeshInitalPos = weaponMesh->localPosition();
    initialWeaponMeshScale = weaponMesh->localScale();
    if (muzzleFlash) {
        if (!shotOrigin) muzzleFlash->SetLocalRotation({});
        FPmuzzleRenderer = muzzleFlash->Get<Drawable>();
    }
    if (muzzleLightObj) muzzleLightComponent = muzzleLightObj->Get<Light>();
    // Hidden parts are included, as they may be shown later. Unlit parts and the one marked to be
    // ignored are then left out of the shading.
    meshRenderers = weaponMesh->GetAllInTree<Drawable>(Hidden::Include);
    std::erase_if(meshRenderers, [&](const Ref<Drawable>& part) {
        return part == ignoreMeshShading || !part->material.lit;
    });
    if (unarmed) return;

    // A melee weapon always starts full. For the others, 45 rounds in a clip of 30 become 30.
    bulletsLeft = isMelee() ? bulletsPerClip : std::clamp(bulletsLeft, 0, bulletsPerClip);
    // The upper bound matters beyond the count: a value equal to the clip size is what
    // loadsByMagazine looks for, so 45 with a clip of 30 means loading by magazine.
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
    if (FPmuzzleRenderer) FPmuzzleRenderer->SetEnabled(false);
    if (TPmuzzleRenderer) TPmuzzleRenderer->SetEnabled(false);
    if (muzzleLightComponent) muzzleLightComponent->SetEnabled(false);

    // Several projectiles take precedence: a semi-automatic weapon that fires pellets gets 2, not
    // 3.5.
    muzzleFlashReduction = projectileCount > 1 ? 2 : semiAuto ? 3.5f : 6.5f;
    // The bullet mask without the water layer, so a cast with it passes through the surface.
    liquidMask = bulletMask & LayerMask::AllBut({kWaterLayer});
    shootStartTime = -1;
    gunAngles = gunAnglesTarget;
    object().SetLocalEuler(gunAngles);
    initialRollAngle = weaponMesh->localEuler().z;
    initialSilentShots = silentShots;
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
}

void WeaponBehavior::InitializeWeapon() {
    // The sources belong to the weapon root and are shared by all slots, so each weapon must put
    // its own sound on them when it comes up.
    firefx->clip = autoFireAsource2->clip = fireSnd;
    firefx->positional = 0;
    firingPauseMinimumTime = fireRate;
    CancelWeaponPull();
    muzzActive = true;
    Show(FPSPlayerComponent->canvasObj, true);
    // A weapon that cannot be reloaded and has no ammunition is hidden. MaySelect refuses every
    // slot while hideWeapon is set.
    if (!unarmed && !doReload && !nonReloadWeapon && ammo <= 0) FPSWalkerComponent->hideWeapon = true;
    // PutAway switched the parts off without touching lightOn, so the player's choice is restored
    // here.
    if (useLight) ShowLight(lightOn);

    // A blade has no ammunition to count, so its swing delay makes it usable.
    const bool usable = !unarmed && (ammo > 0 || doReload || meleeSwingDelay > 0);
    if (usable && Clock::SceneTime() > kQuietStart && PlayerWeaponsComponent->switching) PlayReady();
}

void WeaponBehavior::PlayReady() {
    StopReload();
    startTime = Clock::Now();
    gunAngles = gunAnglesTarget;
    // TakeOut sets the flag for one return from a throw, and it is used up here. With a readyTime
    // of 0.6 and a modifier of 0.5 the weapon is ready in 0.3 seconds, with neither sound nor
    // animation.
    if (std::exchange(isOffhandThrow, false)) {
        readyTimeAmt = readyTime * offhandThrowReadyMod;
        return;
    }
    readyTimeAmt = readyTime;
    PlayOther(readySnd);
    if (!PlayerWeaponsComponent->offhandThrowActive) WeaponAnimatorComponent->Trigger("Ready");
}

void WeaponBehavior::OnFrame() {
    // Pitch follows the clock's scale, so slow motion deepens the sounds. It is set before the
    // return below so that a scale of 0 also reaches the sources.
    otherfx->pitch = Clock::Scale();
    firefx->pitch = autoFireAsource2->pitch = firePitch * Clock::Scale();
    if (Clock::FrameTime() <= 0) return;

    FollowView();
    UpdateFlashlight();
    UpdateShading();
    ShowAmmunition();
    // Repeated every frame, because the last round can go after InitializeWeapon has made the same
    // check.
    if (!doReload && !nonReloadWeapon && ammo < 1) FPSWalkerComponent->hideWeapon = true;
    if (unarmed) return;

    if (FPSPlayerComponent->hitPoints >= 1) {
        lastReload = Clock::Now() < reloadLastStartTime + reloadLastTime;
        if (doReload && !meleeActive) SuperviseReload();
        UpdateReadiness();
        ClickWhenDry();
        SwitchFireMode();
        // A pause longer than the fire rate plus 0.2 seconds breaks the run of shots: at a rate of
        // 0.1, that is 0.3 seconds.
        if (sinceShot() > fireRate + kShootingLasts) bulletsJustFired = 0;
    }
    UpdateSprintPose();

    if (FPSPlayerComponent->hitPoints > 0) {
        FadeMuzzle();
        if (InputComponent->reloadPress) CheckForReload();
        UpdateOffhandMelee();
        UpdatePull();
        HandleTrigger();
        if (sinceShot() > kShootingLasts) shooting = false;
    } else if (doReleaseFire) {
        // The player died during a release, so the off-hand throw is called off; otherwise
        // PlayReady would go on skipping the Ready animation.
        PlayerWeaponsComponent->offhandThrowActive = false;
    }
    WeaponAnimatorComponent->Set("LoadingShells", reloading() && !loadsByMagazine());
    SmoothGunAngles();
}

void WeaponBehavior::OnLateFrame() {
    if (Clock::FrameTime() > 0) RollModel();
}

void WeaponBehavior::FollowView() {
    weaponLookDirection = object().parent()->forward();
    if (shotOrigin) {
        origin = shotOrigin->position();
    } else if (muzzleFlash) {
        // Without a marked origin, shots start shotOriginDist behind the muzzle flash. With
        // neither object, origin keeps its last value.
        origin = muzzleFlash->position() - muzzleFlash->forward() * shotOriginDist;
    }

    // Rewritten each frame, so it overrides what PlayReady chose: a readyTime of 1 becomes 0.2
    // seconds.
    if (thirdPerson()) readyTimeAmt = readyTime * 0.2f;
    // The exchange stores the new view and yields the old one, so the scale is touched only when
    // the view changes. The mesh is shrunk, not deactivated, which leaves its animator running.
    if (std::exchange(shrunk_, thirdPerson()) != thirdPerson())
        weaponMesh->SetLocalScale(shrunk_ ? Vec3{0.001f} : initialWeaponMeshScale);
}

void WeaponBehavior::ShowAmmunition() const {
    for (const Ref<Object>& readout : {FPSPlayerComponent->ammoUiObj, FPSPlayerComponent->ammoUiObjShadow}) {
        const Ref<AmmoText> text = readout ? readout->Get<AmmoText>() : nullptr;
        if (!text) continue;
        text->ammoGui = bulletsLeft;
        text->ammoGui2 = ammo;
        if (!isMelee() && !unarmed) text->showMags = doReload;
    }
}

bool WeaponBehavior::thirdPerson() const {
    return CameraControlComponent->thirdPersonActive;
}

bool WeaponBehavior::reloading() const {
    return IronsightsComponent->reloading;
}

// A weapon selected at 10 with a readyTimeAmt of 0.6 counts as raised just after 10.6.
bool WeaponBehavior::raised() const {
    return Clock::Now() > startTime + readyTimeAmt;
}

float WeaponBehavior::sinceShot() const {
    return Clock::Now() - shootStartTime;
}

void WeaponBehavior::PlayOther(const SoundPtr& sound) const {
    otherfx->volume = 1;
    otherfx->PlayOnce(sound);
}

void WeaponBehavior::MoveCamera(const char* trigger, float speed) const {
    CameraAnimatorComponent->speed = speed;
    CameraAnimatorComponent->Trigger(trigger);
}

void WeaponBehavior::TriggerIfThere(Ref<AnimationController> animator, const char* trigger) {
    // A missing or inactive animator is passed over, so callers need not check for optional parts.
    if (animator && animator->live()) animator->Trigger(trigger);
}

}  // namespace bw
