/*
 * Turns presses of the on-screen buttons into changes of the player, camera, clock and tutorial.
 * Some handlers only raise a static request, while others act at once. A dive begins in JumpButton
 * and ends in EndDive, reached from GetUpButton or GetUp, which undoes the camera, dog and
 * targeting changes. Slow motion starts and stops through ApplyTimeScale, and
 * TImeSlowButtonPressed tells whether the end of a dive may stop it. Many handlers also move the
 * tutorial on, whether or not the rest of their work goes ahead.
 */
#include "game/player/hud/button_controller.h"

#include <charconv>

#include "engine/animation/clip_player.h"
#include "engine/core/strings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/level/services/getting_all_the_audioclips.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/bullet_time/slow_motion_sound_effect.h"
#include "game/player/explosives/bomb_blast.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/player_auto_target_sight.h"
#include "game/soldiers/character_stats.h"

namespace bw {
namespace {

using Tutorial = TutorialHandling;

const Vec3 kZoomedOffset{0.33f, 0, 0};
const Vec3 kUnzoomedOffset{0.05f, 0, 0};
const Vec3 kDiveOffset{0, 0, -1};
constexpr float kWalkSpeed = 0.15f;
constexpr float kRunSpeed = 0.33f;
constexpr float kSlowTimeScale = 0.3f;
constexpr float kTutorialSlowSeconds = 1;
constexpr float kScopeZoomSeconds = 2;
constexpr float kGetUpLunge = 15;
constexpr float kGetUpLungeDelay = 0.1f;
constexpr float kSettingSlideSeconds = 1;

Image& FaceOf(Ref<Object> button) {
    return *button->Get<Image>();
}

void SetFace(Image& face, const SpritePtr& sprite) {
    face.sprite = sprite;
    // An image without a sprite is made fully transparent; SettingSlider relies on this to hide
    // the button's face during the slide.
    face.color.a = sprite ? 1 : 0;
}

RigidBody& PlayerBody() {
    return *PlayerControl::Instance->rigidBody;
}

}  // namespace

void ButtonController::OnCreate() {
    Instance = this;
    // Static members outlive the component, so requests left over from an earlier instance are
    // dropped here.
    NextWeapon = PrevWeapon = PickUpWeapon = false;
    WatchAddButtonObj->SetActive(false);
    RandomNumberFor_Stealth = 0;
}

void ButtonController::NextButton() {
    // Asked once, before Advance, so that the choice of the next step and the reset below rest on
    // the same answer.
    const bool dogIsNext = Tutorial::IsAt(&Tutorial::Dog);
    if (Tutorial::Advance(&Tutorial::ChangeWeapon,
                          dogIsNext ? &Tutorial::DogAttackButton : &Tutorial::SlowMotion) &&
        !dogIsNext) {
        Tutorial::Instance->DogAttackButton = false;
    }
    NextWeapon = true;
}

void ButtonController::SecondGunButton() {
    Tutorial::Advance(&Tutorial::TwoGunAndFire, &Tutorial::ShootTheTarget2);
    // Drawing while standing leaves TwoHandedWeapon false for now; drawing while lying sets it at
    // once, since no clip is played. Putting the pistol away clears it in both positions.
    const bool draws = !IK_Handler_Player::TwoHandedWeapon;
    const bool lying = StateManager::Instance->layingdown;
    // Standing, the left arm is taken over only once the drawing has played.
    IK_Handler_Player::TwoHandedWeapon = draws && lying;
    if (!lying) {
        PlayerAnimation().SetWeight(PlayerLayer::SecondPistol, 1);
        PlayerAnimation().Play(draws ? "Pistol_Equip" : "Pistol_UnEquip");
    }
    if (draws) IK_Handler_Player::Instance->curAimWeight = 0;
    WeaponManager::Instance->newWeapon->ShowSecondPistol(draws);
}

void ButtonController::WatchAddButton() {
    AmmoPickup();
    WatchAddButtonObj->SetActive(false);
}

void ButtonController::AmmoPickup() {
    if (!WeaponManager::Instance) return;
    for (WeaponManager::WeaponReferenceBase* weapon : WeaponManager::Instance->AvailableWeapons) {
        if (weapon->IsLauncher()) {
            // A launcher is not filled up like the others: it gets one round loaded and a
            // carryingAmmo of 1, and its model is shown again.
            weapon->weaponStats.curBullets = weapon->carryingAmmo = 1;
            HandleShooting::Instance->RPGModel->SetActive(true);
        } else {
            weapon->FillUp();
        }
    }
    WeaponManager::Instance->UpdateCanvasBullets();
}

void ButtonController::StealthKillButton() {
    Stealth::Instance->Stealthkill = true;
    // From 0 the sum is 1, which becomes 2; from 2 it is 3, which becomes 0. So 1 never remains,
    // and the 0 set in OnCreate makes the first takedown 2.
    RandomNumberFor_Stealth += 1;
    if (RandomNumberFor_Stealth == 1) RandomNumberFor_Stealth = 2;
    if (RandomNumberFor_Stealth >= 3) RandomNumberFor_Stealth = 0;
}

void ButtonController::BlastBomb() {
    for (const Ref<Object>& bomb : Bombs) {
        // Bombs that have gone off stay in the list but are switched off, so this test keeps them
        // from blasting again. It also passes over bombs not yet planted and empty references.
        if (bomb && bomb->activeInScene()) {
            // The button's kills use Forget::Head and RadarOnly, where the countdown in
            // Bomb::BombBlast uses Forget::Dog and MapElseRadar.
            BlastPlantedBomb(*bomb, {EnemyKillBookkeeping::Forget::Head, MinimapItems::RadarOnly});
            BombRemainingTime->object().parent()->SetActive(false);
        }
        BombBlastButtonObj->SetActive(false);
    }
}

void ButtonController::RemoveFromDogSigth(const Object& obj) {
    EnemyKillBookkeeping::ForgetStep(*obj.Get<CharacterStats>(), EnemyKillBookkeeping::Forget::Head);
}

void ButtonController::ZoomButton() {
    Tutorial::Advance(&Tutorial::ZoomIn, &Tutorial::StealthAttack);
    // The tutorial has already moved on by now, even if the player is lying and the zoom stays as
    // it is.
    if (StateManager::Instance->layingdown) return;
    Zoom = !Zoom;
    SetCameraOffset(Zoom ? kZoomedOffset : kUnzoomedOffset);
    Show(CameraZoomCollider, Zoom);
    // The face shows what the next press will do, so it offers ZoomOut while zoomed in.
    FaceOf(ZoomButtonObj).sprite = Zoom ? ZoomOut : ZoomIn;
}

void ButtonController::SniperZOOM() {
    // Only the flag changes; unlike ZoomButton, this leaves the camera's offset and the button's
    // face alone.
    Zoom = true;
    Schedule(&ButtonController::StopZOOM, kScopeZoomSeconds);
}

void ButtonController::SetCameraOffset(Vec3 offset) {
    CameraObj->parent()->SetLocalPosition(offset);
}

void ButtonController::JumpButton() {
    if (!PlayerAnimation().Flag("OnGround")) return;
    ActiveAutoTarget();
    SetCameraOffset(kDiveOffset);
    // Zoom itself stays true through the dive, which lets EndDive bring back the zoomed offset and
    // this collider.
    if (Zoom) Show(CameraZoomCollider, false);
    Tutorial::Advance(&Tutorial::JumpButton, &Tutorial::ChangeWeapon);
    PlayerBody().SetMass(1);
    SetDogSolid(false);
    JumpButtonObj->SetActive(false);
    StateManager::Instance->prepareToJump = true;
    AnimationControl::Instance->NormalPosition();
}

void ButtonController::GetUpButton() {
    EndDive("GetUpButton");
    Tutorial::Advance(&Tutorial::GetUpButton, &Tutorial::ChangeWeapon);
    // EndDive has just zeroed the velocity, so the lunge has to come after it.
    Schedule(&ButtonController::GetUpForce, kGetUpLungeDelay);
}

void ButtonController::GetUpForce() {
    PlayerBody().Push(PlayerBody().object().forward() * kGetUpLunge, PushMode::VelocityChange);
}

void ButtonController::GetUp() {
    PlayerControl::Instance->ResetFollowPoints();
    EndDive("GetUp");
}

// The shared end of a dive; the trigger's name picks the animation that follows.
void ButtonController::EndDive(const char* trigger) {
    PlayerBody().SetVelocity({});
    PlayerBody().SetAngularVelocity({});
    DeactiveAutoTarget();
    SetCameraOffset(Zoom ? kZoomedOffset : Vec3{});
    if (Zoom) Show(CameraZoomCollider, true);
    SetDogSolid(true);
    // Stops slow motion that the dive brought, but lets slow motion started by its button outlast
    // the dive. At a scale of 1 there is nothing to end.
    if (!TImeSlowButtonPressed && Clock::Scale() != 1) EndTimeSlowFunction();
    PlayerAnimation().Trigger(trigger);
    StateManager::Instance->OnGround = false;
    GetUpButtonObj->SetActive(false);
}

void ButtonController::SetDogSolid(bool solid) {
    if (Dog) Dog->Get<CapsuleShape>()->SetEnabled(solid);
}

void ButtonController::ActiveAutoTarget() {
    // Targets left from an earlier dive are dropped before the sight is switched on.
    PlayerAutoTargetSight::Instance->Clear();
    AutoTargetHandling->SetActive(true);
}

void ButtonController::DeactiveAutoTarget() {
    PlayerAutoTargetSight::Instance->DisableAutoTarget();
    PlayerAutoTargetSight::Instance->Clear();
    AutoTargetHandling->SetActive(false);
}

void ButtonController::RunButton() {
    // While the button is hidden, this call always chooses running. While it is shown, the call
    // toggles: a running player walks, and a walking one runs and sees WalkTexture on the button.
    const bool shown = RunButtonObj->activeInScene();
    BlendWalk = shown && StateManager::Instance->Run;
    BlendRun = !BlendWalk;
    if (shown && BlendRun) Tutorial::Advance(&Tutorial::Run, &Tutorial::ZoomIn);
    if (shown) FaceOf(RunButtonObj).sprite = BlendRun ? WalkTexture : RunTexture;
    PlayerControl::Instance->speed = BlendRun ? kRunSpeed : kWalkSpeed;
    BlendRun ? WalkToRun() : RunToWalk();
}

void ButtonController::RunToWalk() {
    StateManager::Instance->SetRunning(false);
}

void ButtonController::WalkToRun() {
    StateManager::Instance->SetRunning(true);
}

void ButtonController::TimeButton() {
    Label& usesLeft = *TimeButtonObj->child(0).Get<Label>();
    // Text that does not start with a number leaves this at 0, and then no slow motion can be
    // started.
    int uses = 0;
    std::from_chars(usesLeft.text().data(), usesLeft.text().data() + usesLeft.text().size(), uses);

    if (TimeSlow) {
        // In the tutorial a call of TimeButton may still be waiting. If the player stops the slow
        // motion first, that late call would find TimeSlow false, start it again and spend a use.
        // With no uses left it could not, so nothing needs cancelling.
        if (uses > 0 && Tutorial::Instance) Cancel(&ButtonController::TimeButton);
        StealthSlowTimeEnd();
    } else if (uses > 0) {
        if (Tutorial::IsAt(&Tutorial::SlowMotion)) {  // The lesson's slow motion ends by itself.
            Tutorial::IsAt(&Tutorial::Run) ? Cancel(&ButtonController::TimeButton)
                                           : Schedule(&ButtonController::TimeButton, kTutorialSlowSeconds);
            Tutorial::Advance(&Tutorial::SlowMotion, &Tutorial::Run);
        }
        // Only starting costs a use: a label of 3 becomes 2 here and stays 2 when the slow motion
        // is stopped.
        usesLeft.SetText(ToText(uses - 1));
        // Set before the call, because TimeSlowFunction reads it to decide whether the player's
        // animation slows down as well.
        TImeSlowButtonPressed = true;
        TimeSlowFunction();
    }
}

void ButtonController::TimeSlowFunction() {
    SlowMotionSoundEffect::Instance->SlowStart();
    if (TImeSlowButtonPressed) PlayerAnimation().speed = kSlowTimeScale;
    ApplyTimeScale(kSlowTimeScale);
}

void ButtonController::EndTimeSlowFunction() {
    slowMotionGauge().SetFill(1);
    slowMotionGauge().object().SetActive(false);
    // During a takedown the sound's end is skipped, while the animation speed and the clock still
    // return to 1.
    if (!Stealth::IsKilling()) SlowMotionSoundEffect::Instance->SlowEnd();
    PlayerAnimation().speed = 1;
    ApplyTimeScale(1);
}

void ButtonController::StealthSlowTimeEnd() {
    // If this stayed true, EndDive would take the next dive's slow motion for the button's and
    // leave it running.
    TImeSlowButtonPressed = false;
    EndTimeSlowFunction();
}

void ButtonController::ApplyTimeScale(float scale) {
    // The flag is derived from the scale, so TimeSlow, the bloom and the clock cannot disagree
    // after this call.
    TimeSlow = scale != 1;
    CameraObj->Get<Camera>()->effects.bloom = TimeSlow ? 1 : 0;
    Clock::SetScale(scale);
    GettingAllTheAudioclips::Instance->EffectSound();
}

Image& ButtonController::slowMotionGauge() const {
    return *TimeButtonObj->child(1).Get<Image>();
}

void ButtonController::SettingSlider() {
    // The sprite doubles as the panel's state: DefaultTexture means closed. It is cleared for the
    // one-second slide, and the scheduled function then sets the sprite of the new state.
    const bool opens = FaceOf(SettingSliderButton).sprite == DefaultTexture;
    SetFace(FaceOf(SettingSliderButton), nullptr);
    Schedule(opens ? &ButtonController::ClickTextureFunc : &ButtonController::DefaultTextureFunc,
             kSettingSlideSeconds);
    SettingPanel->Get<ClipPlayer>()->Play(opens ? "SettingOn" : "SettingOf");
}

void ButtonController::ClickTextureFunc() {
    SetFace(FaceOf(SettingSliderButton), ClickTexture);
}

void ButtonController::DefaultTextureFunc() {
    SetFace(FaceOf(SettingSliderButton), DefaultTexture);
}

void ButtonController::ActiveTutorial() {
    Show(TutorialObj, true);
}

}  // namespace bw
