/*
 * Turns a held trigger into shots, reloads or an offer of ammunition for the weapon in hand. Tick
 * runs Shooting while the arms are under IK, and WorkTrigger paces the pulls with timer. A pull
 * schedules Fire or ShootRocket, so both test the magazine again when they run. The counts
 * curBullets and carryingAmmo are copies of the weapon's own and must be written together with
 * them. Fire also sets Shake, which lets HandleShake move the camera.
 */
#include "game/player/weapons/handle_shooting.h"

#include <array>

#include "engine/addons/minimap/map.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/camera/shake_camera.h"
#include "game/player/character_audio_manager.h"
#include "game/player/hud/button_controller.h"
#include "game/player/hud/fire_button.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/noise.h"

namespace bw {
namespace {

// A shot from a lowered weapon waits this long.
constexpr float kRaiseSeconds = 0.3f;
constexpr float kLowerAfter = 5;
constexpr float kOfferSeconds = 5;
constexpr float kRocketDelay = 0.25f;
constexpr float kRocketEarshot = 60;
constexpr float kZoomRate = 2.5f;
constexpr float kFirePoseInRate = 5.5f;
constexpr float kFirePoseOutRate = 1.5f;
// Degrees for each frame, not for each second.
constexpr float kRecoilWidening = 0.5f;

struct CasingThrow {
    float impulse, spin;
};
constexpr std::array<CasingThrow, 3> kCasingThrows{{{1.8f, 4}, {1.3f, 5}, {2, 6}}};

void Flash(const std::vector<Ref<ParticleEmitter>>& muzzle) {
    for (const Ref<ParticleEmitter>& emitter : muzzle) emitter->Play();
}

}  // namespace

void HandleShooting::Init() {
    Instance = this;
    weaponManager = Get<WeaponManager>();
    characterAudioManager = Get<CharacterAudioManager>();
    State = Get<StateManager>();
    shakeCam = camPivot->GetUpward<ShakeCamera>();
    targetFov = normalFov;
}

// The camera keeps easing after the trigger is released, until an empty magazine or a disabled
// weapon clears Shake.
void HandleShooting::Tick() {
    if (IK_Handler_Player::Instance->ActiveIK) Shooting();
    if (Shake && !State->ChangeWeapon) HandleShake();
}

void HandleShooting::Shooting() {
    if (FireEnabled) {
        if (ButtonController::Instance->Zoom) ZoomScope();
        BlendStandingFirePose();
        if (State->Aim) RaiseWeapon();
        SetModelFlag("Empty", curBullets < 1);
        WorkTrigger();
    } else {
        RestWhileDisabled();
    }
    // Runs with firing disabled too, since it clears the trigger itself.
    RefuseToFireEmptyInCover();
}

void HandleShooting::RestWhileDisabled() {
    OnlyOnceEmptyGunClip = true;
    targetFov = normalFov;
    // The wait for the next shot runs on here, so time spent disabled counts towards it.
    timer = timer > 0 ? timer - Clock::FrameTime() : 0;
    SetModelFlag("Shoot", false);
    Shake = false;
}

void HandleShooting::ZoomScope() {
    Camera& scope = *InputHandler::Instance->sniperValues.SniperCameraObj->Get<Camera>();
    const float wanted = ButtonController::Instance->SniperSlider->Get<Slider>()->value();
    // Covers a share of the gap, not a fixed step: at 0.02 s a frame, 5% of what is left.
    scope.fieldOfView = Lerp(scope.fieldOfView, wanted, Clock::FrameTime() * kZoomRate);
    Preferences::WriteFloat(Pref::SniperSliderValue, wanted);
}

void HandleShooting::BlendStandingFirePose() {
    const bool wanted = ButtonController::Instance->JumpButtonObj->active() && !weapon().LightWeightWeapon &&
                        !State->Reloading && State->Aim && !State->Moving && !State->vaulting;
    AnimationController& anim = PlayerAnimation();
    // The pose comes in faster than it goes out: at 0.02 s a frame, 11% of the gap against 3%.
    const float blend = Clock::FrameTime() * (wanted ? kFirePoseInRate : kFirePoseOutRate);
    anim.SetWeight(PlayerLayer::RifleFire, Lerp(anim.Weight(PlayerLayer::RifleFire), wanted ? 1 : 0, blend));
    anim.Set("StandingRifleFire", wanted);
}

void HandleShooting::RaiseWeapon() {
    IK_Handler_Player::TargetWieghtInverse = true;
    IK_Handler_Player::Instance->UsePivotsOf(*weapon().ikHolder);
}

// Fires when the trigger is held and timer has run out; other frames count it down until it is
// just below zero. With a fireRate of 0.1 and frames of 0.04 s it goes 0.06, 0.02, -0.02, and the
// fourth frame fires. A launcher may fire even while ChangeWeapon is set.
void HandleShooting::WorkTrigger() {
    const bool pulled = State->Shoot && !State->Reloading && !State->prepareToJump && !State->GetingUp;
    const bool ready = timer <= 0 && (weapon().IsLauncher() || !State->ChangeWeapon);
    if (!pulled || !ready) {
        if (timer >= 0) timer -= Clock::FrameTime();
        return;
    }
    weapon().IsLauncher() ? PullLauncherTrigger() : PullTrigger();
    // Set after an empty pull as well, which keeps the click and the reload that follows it
    // fireRate apart.
    timer = fireRate;
}

void HandleShooting::PullTrigger() {
    if (curBullets < 1) {
        Shake = false;
        return PullOnEmptyMagazine();
    }
    emptyGun = false;
    SetModelFlag("Shoot", true);
    EjectCasing();
    // Must be read before RaiseWeapon, which sets the flag; read afterwards, the delay would be 0
    // for each shot.
    const bool raised = IK_Handler_Player::TargetWieghtInverse;
    RaiseWeapon();
    Schedule(&HandleShooting::Fire, raised ? 0 : kRaiseSeconds);
}

void HandleShooting::PullLauncherTrigger() {
    if (curBullets < 1) return PullOnEmptyMagazine();
    Schedule(&HandleShooting::ShootRocket, kRocketDelay);
    State->Aim = true;
}

// The first pull only marks the gun as empty and clicks. The next one, which a held trigger also
// brings, reloads, or offers ammunition if none is carried. A real shot clears emptyGun and starts
// this over.
void HandleShooting::PullOnEmptyMagazine() {
    if (!std::exchange(emptyGun, true)) {
        ClickEmpty();
    } else if (carryingAmmo < 1) {
        OfferAmmunition();
    } else {
        BeginReload(carryingAmmo);
        if (weapon().IsScoped()) InputHandler::Instance->InvokeSniperOn();
    }
    SetModelFlag("Shoot", false);
}

void HandleShooting::RefuseToFireEmptyInCover() {
    if (!State->inCover || carryingAmmo >= 1 || curBullets >= 1 || !FireButton::Fire) return;
    State->Aim = State->Aimming = false;
    OfferAmmunition();
    FireButton::Fire = false;
}

// Clicks once until a round is spent or firing is disabled, which set the flag again.
void HandleShooting::ClickEmpty() {
    if (std::exchange(OnlyOnceEmptyGunClip, false)) characterAudioManager->PlayEffect("empty_gun");
}

void HandleShooting::OfferAmmunition() {
    // Restarts the time: offered at 0 s and again at 3 s, the button goes at 8 s, where the older
    // call would have hidden it at 5 s.
    Cancel(&HandleShooting::RemoveWatchAddButton);
    ButtonController::Instance->WatchAddButtonObj->SetActive(true);
    Schedule(&HandleShooting::RemoveWatchAddButton, kOfferSeconds);
    ClickEmpty();
    State->Shoot = false;
}

void HandleShooting::ReloadButton() {
    const WeaponManager::WeaponStats& stats = weapon().weaponStats;
    if (stats.curBullets == stats.maxBullets) return;
    // Rounds still in the magazine go into the sum, so none are lost.
    carryingAmmo > 0 ? BeginReload(stats.curBullets + weapon().carryingAmmo) : OfferAmmunition();
    SetModelFlag("Shoot", false);
}

// Shares out all the rounds between magazine and reserve. With a magazine of 30, 12 loaded and 50
// carried make 62, so 30 and 32; 12 and 5 make 17 and 0. The counts change at once, and Reloading
// holds the trigger back.
void HandleShooting::BeginReload(int rounds) {
    State->Reloading = true;
    weapon().weaponStats.curBullets = curBullets = std::min(magazineBullets, rounds);
    weapon().carryingAmmo = carryingAmmo = rounds - curBullets;
    ShowAmmunition();
}

void HandleShooting::EjectCasing() {
    if (!weapon().casingTemplate) return;
    RigidBody& casing =
        *Spawn(weapon().casingTemplate, caseSpawn->position(), caseSpawn->rotation()).Get<RigidBody>();
    const CasingThrow thrown = Random().Pick(kCasingThrows);
    // Right and up are added, so an impulse of 1.8 pushes with about 2.5 along the diagonal.
    casing.Push((object().right() + kUp) * thrown.impulse, PushMode::Impulse);
    casing.TwistLocally(kUp * thrown.spin, PushMode::Impulse);
}

void HandleShooting::Fire() {
    if (curBullets < 1) return;  // A shot that waited for the weapon to rise may find the magazine spent.
    Shake = true;
    targetFov = aimingFov;
    IK_Handler_Player::Instance->slerpSpeed = 500;
    Cancel(&HandleShooting::EasyPistolAfterJump);
    // Both pending ways of lowering the weapon are dropped, or one left from an earlier shot would
    // lower it in the middle of a burst. The 5 s start again below.
    Cancel(&HandleShooting::EasyPosition);

    characterAudioManager->gunSounds = GunSound;
    characterAudioManager->PlayGunSound();
    Flash(muzzle);
    // The second pistol needs a round of its own. With 7 left a pull spends 2, with 1 left just
    // the right hand fires. One RaycastShoot serves both.
    const bool twin = weapon().WeaponLeftHand && curBullets > 1;
    if (twin) {
        characterAudioManager->PlayGunSound();
        Flash(muzzle2);
    }
    RaycastShoot();
    if (twin) SpendRound();
    SpendRound();
    Schedule(&HandleShooting::EasyPosition, kLowerAfter);
}

void HandleShooting::ShootRocket() {
    // In the quarter second since the pull he may have changed weapons.
    if (!FireEnabled || !weapon().IsLauncher() || curBullets < 1) return;
    RPGModel->SetActive(false);
    Flash(muzzle);
    Spawn(RPGTemplate, weapon().bulletSpawner->position(), weapon().bulletSpawner->rotation());
    emptyGun = false;
    characterAudioManager->gunSounds = GunSound;
    characterAudioManager->PlayGunSound();
    SetModelFlag("Shoot", true);
    SpendRound();
    AlarmSoldiersAround(object().position(), kRocketEarshot, LevelAlarmRange());
}

// Expects at least one round, which its callers test beforehand.
void HandleShooting::SpendRound() {
    weapon().weaponStats.curBullets = --curBullets;
    ShowAmmunition();
    OnlyOnceEmptyGunClip = true;
}

void HandleShooting::ShowAmmunition() {
    CanvasWeaponText->Get<Label>()->SetText(weapon().AmmunitionText());
}

// Eases shake and field of view towards their targets. Fire narrows targetFov to aimingFov, and an
// automatic weapon widens it again by 0.5 each frame: from 50 to a normalFov of 60 takes 20
// frames. A weapon marked NotAutomatic keeps its last targets while firing.
void HandleShooting::HandleShake() {
    const bool firing =
        IK_Handler_Player::Instance->ActiveIK && State->Shoot && curBullets >= 1 && !State->Reloading;
    if (!firing) {
        targetShake = InputHandler::Instance->Vertical == 0 ? shakeMin : shakeMovement;
    } else if (!weapon().NotAutomatic) {
        targetShake = shakeRecoil;
        // Only a shot narrows it again, and a held trigger may give none for long: in a dive, in slow motion.
        if (Clock::FrameTime() > 0) targetFov = std::min(targetFov + kRecoilWidening, normalFov);
    }
    curShake = Lerp(curShake, targetShake, Clock::FrameTime() * 10);
    if (shakeCam) shakeCam->positionShakeSpeed = curShake;
    curFov = Lerp(curFov, targetFov, Clock::FrameTime() * 5);
    if (const Ref<Camera> camera = Camera::Main()) camera->fieldOfView = curFov;
}

// A weapon with a lowered holder moves to its pivots and leaves TargetWieghtInverse set, so
// PullTrigger adds no delay to its next shot. Without such a holder the flag is cleared and the
// next shot waits 0.3 s.
void HandleShooting::EasyPosition() {
    IK_Handler_Player::Instance->slerpSpeed = 1;
    State->Aim = false;
    PlayerAnimation().Set("StandingRifleFire", false);
    const Ref<Object> lowered = weapon().IkHolderWithoutAim;
    lowered ? IK_Handler_Player::Instance->UsePivotsOf(*lowered) : EasyPistolAfterJump();
}

void HandleShooting::EasyPositionAfterJump() {
    IK_Handler_Player::Instance->slerpSpeed = 2;
    const Ref<Object> lowered = weapon().IkHolderWithoutAim;
    lowered ? IK_Handler_Player::Instance->UsePivotsOf(*lowered)
            : Schedule(&HandleShooting::EasyPistolAfterJump, 0);
}

void HandleShooting::EasyPistolAfterJump() {
    IK_Handler_Player::TargetWieghtInverse = false;
}

void HandleShooting::SetModelFlag(const char* name, bool value) {
    if (modelAnim) modelAnim->Set(name, value);
}

void HandleShooting::RemoveWatchAddButton() {
    ButtonController::Instance->WatchAddButtonObj->SetActive(false);
}

void HandleShooting::DeactiveMuscleLight() {
    Show(muzzleLight, false);
}

void HandleShooting::DeactiveMuscleLight2() {
    Show(muzzleLight2, false);
}

void HandleShooting::DISABLEMINIMAP() {
    HitObj->Get<MapItem>()->SetEnabled(true);
}

}  // namespace bw
