/*
 * Starts the player's rig, drives its frame and governs the clock through menu, pause, slow
 * motion, death and restart. OnStart collects the links and readies the screen, and OnFrame then
 * calls into the health, zoom and use code in a fixed order. Menu and pause set the time scale to
 * 0 and remember the scale to go back to, while slow motion eases the scale and the physics step
 * along with it. Death and restart share one fade and reload.
 */
#include "game/fpskit/rig/fps_player.h"

#include "engine/audio/sound_source.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/fpskit/menu/main_menu.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fades.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/rig/readouts.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/world/world_recenter.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr float kFadeInSeconds = 1.5f, kFadeOutSeconds = 1.2f;
constexpr float kTimeScaleRate = 3;
constexpr float kNearlyFullSpeed = 0.95f;
constexpr int kWaveGame = 2;

constexpr std::pair<int, int> kLayersApart[] = {
    {KitLayer::Player, KitLayer::Cartridge},    {KitLayer::Cartridge, KitLayer::Cartridge},
    {KitLayer::ViewModel, kUnqueriedLayer},     {KitLayer::ViewModel, KitLayer::Soldier},
    {KitLayer::ViewModel, KitLayer::Cartridge}, {KitLayer::ViewModel, KitLayer::Player},
    {KitLayer::ViewModel, KitLayer::World},
};

void Dissolve(Object& root) {
    // SetParent changes the list of children, so the loop walks a copy. The root is destroyed
    // last, when it has no children left to take with it.
    for (Object* part : std::vector(root.children())) part->SetParent(nullptr);
    Destroy(root);
}

}  // namespace

FPSPlayer::FPSPlayer() {
    SetStepOrder(KitOrder::Hub);
}

void FPSPlayer::OnStart() {
    Instance = this;
    // Frees just the direct children, so the camera keeps the parent from which LinkRig takes the
    // mouse look and the menu.
    if (removeTemplateRoot && object().parent()) Dissolve(*object().parent());
    LinkRig();
    Clock::SetScale(1);
    // Taken before slow motion can alter it. The scaled step is worked out from this value, so the
    // scaling does not compound, and OnDestroyed puts it back.
    initialFixedTime = Clock::PhysicsStep();
    for (const auto& [a, b] : kLayersApart) Physics::SetLayersMeet(a, b, false);
    SetUpHud();
    InputComponent->sprintHold = true;
}

void FPSPlayer::LinkRig() {
    InputComponent = Get<InputControl>();
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    IronsightsComponent = Get<Ironsights>();
    WorldRecenterComponent = Get<WorldRecenter>();

    CameraControlComponent = CameraControl::Main();
    mainCamTransform = CameraControlComponent->object();
    MouseLookComponent = mainCamTransform->parent()->Get<SmoothMouseLook>();
    MainMenuComponent = mainCamTransform->parent()->Get<MainMenu>();

    weaponObj = CameraControlComponent->weaponObj;
    PlayerWeaponsComponent = weaponObj->Get<PlayerWeapons>();
    WeaponEffectsComponent = weaponObj->Get<WeaponEffects>();

    NPCMgrObj = FindNamed("NPC Manager");
    NPCRegistryComponent = NPCMgrObj->Get<NPCRegistry>();

    const std::vector<Ref<SoundSource>> aSources = object().GetAll<SoundSource>();
    otherfx = aSources.at(0);
    hitmarkfx = aSources.at(1);
    otherfx->positional = hitmarkfx->positional = 0;
}

void FPSPlayer::SetUpHud() {
    painFadeComponent = painFadeObj->Get<PainFade>();
    PainColor = painFadeObj->Get<Image>()->color;
    painFadeObj->SetActive(false);
    canvasObj->SetActive(true);

    levelLoadFadeRef = levelLoadFadeObj->Get<LevelLoadFade>();
    levelLoadFadeRef->FadeAndLoadLevel(kBlack, kFadeInSeconds, true);

    crosshairUiImage = crosshairUiObj->Get<Image>();
    crosshairUiImage->sprite = aimingReticle;
    hitmarkerUiImage = hitmarkerUiObj->Get<Image>();
    hitmarkerUiImage->sprite = hitmarkerReticle;
    hitmarkerUiImage->SetEnabled(false);
    initialReticleColor = crosshairUiImage->color;
    reticleColor.a = crosshairEnabled ? initialReticleColor.a : 0;
    hitmarkerUiImage->color = crosshairEnabled ? hitmarkerColor : reticleColor;
    if (!crosshairEnabled) crosshairUiImage->color = reticleColor;

    Show({helpGuiObj, helpGuiObjShadow}, showHelpText);
    Show({healthUiObj, healthUiObjShadow}, showHealth);
    // Adding 0 draws the readout and starts the interval from now. The text objects must be wired
    // even when hunger and thirst are off, as they are dereferenced here.
    UpdateHunger(0);
    UpdateThirst(0);
    lastStarveTime = lastThirstDmgTime = Clock::Now();
    Show({waveUiObj, waveUiObjShadow, warmupUiObj, warmupUiObjShadow},
         Preferences::ReadInt(Pref::GameType) == kWaveGame);
}

void FPSPlayer::OnDestroyed() {
    if (initialFixedTime > 0) Clock::SetPhysicsStep(initialFixedTime);
}

// The menu button is handled before the pause button, which is ignored for as long as the menu is
// open.
void FPSPlayer::OnFrame() {
    if (InputComponent->menuPress && MainMenuComponent && MainMenuComponent->useMainMenu) ToggleMenu();
    UpdatePause();
    if (allowBulletTime) UpdateBulletTime();
    UpdateNeeds();
    ShowHitPoints();
    if (!WeaponBehaviorComponent) return;  // The inventory has yet to hand him one.
    UpdateZoom();
    UpdateHitmarker();
    UpdateCrosshairVisibility();
    UpdateUseButton();
    if (handsBusy()) {
        CastOrderRay();
    } else {
        CastUseRay();
    }
}

void FPSPlayer::OnLateFrame() {
    if (WeaponBehaviorComponent) PlaceCrosshair();
}

/// The readout would otherwise show 0 for as long as he lives.
void FPSPlayer::ShowHitPoints() const {
    for (const Ref<Object>& readout : {healthUiObj, healthUiObjShadow}) {
        if (readout) readout->Get<HealthText>()->healthGui = hitPoints;
    }
}

void FPSPlayer::ToggleMenu() {
    menuDisplayed = !menuDisplayed;
    MainMenuComponent->SetEnabled(menuDisplayed);
    if (menuDisplayed) {
        // While paused the scale is already 0, so the one saved by the pause is used instead.
        // After a pause at 0.35, opening and closing the menu resumes at 0.35 and ends the pause
        // too.
        menuTime = paused ? pauseTime : Clock::Scale();
        Clock::SetScale(0);
    } else {
        paused = false;
        Clock::SetScale(menuTime);
    }
}

void FPSPlayer::UpdatePause() {
    if (!InputComponent->pausePress || !pauseHidesCursor || menuDisplayed) return;
    paused = Clock::Scale() > 0;
    if (paused) pauseTime = Clock::Scale();
    Clock::SetScale(paused ? 0 : pauseTime);
}

void FPSPlayer::UpdateBulletTime() {
    if (InputComponent->bulletTimePress) {
        bulletTimeActive = !bulletTimeActive;
        FPSWalkerComponent->moveSpeedMult = bulletTimeActive ? std::max(1.0f, sloMoMoveSpeed) : 1;
    }
    otherfx->pitch = hitmarkfx->pitch = Clock::Scale();
    // A stopped clock must stay stopped, or the easing below would lift it out of a pause or the
    // menu. During a restart the full speed set by RestartMap stands.
    if (Clock::Scale() <= 0 || restarting) return;

    // At a scale of 0.35 a step of 0.02 becomes 0.007, so slowed motion is still simulated in fine
    // steps.
    Clock::SetPhysicsStep(initialFixedTime * Clock::Scale());
    // Catches a change of the flag by the button, ActivateBulletTime or Die alike, so the sound
    // plays once and the walking speed returns to normal however slow motion ended.
    if (std::exchange(bullettimefxstate, bulletTimeActive) != bulletTimeActive) {
        otherfx->PlayOnce(bulletTimeActive ? enterBulletTimeFx : exitBulletTimeFx);
        if (!bulletTimeActive) FPSWalkerComponent->moveSpeedMult = 1;
    }
    const float scale = MoveToward(Clock::Scale(), bulletTimeActive ? bulletTimeSpeed : 1,
                                   kTimeScaleRate * Clock::FrameTime());
    // Snaps to 1 just on the way out. On the way in, a frame of 0.01 seconds gives 0.97, and
    // snapping that would hold time at full speed for ever.
    Clock::SetScale(!bulletTimeActive && scale > kNearlyFullSpeed ? 1 : scale);
}

Routine FPSPlayer::ActivateBulletTime(float duration) {
    if (bulletTimeActive) co_return;
    bulletTimeActive = true;
    const float end = Clock::Now() + duration;
    while (Clock::Now() <= end) co_await Wait(0.1f);
    bulletTimeActive = false;
}

void FPSPlayer::Die() {
    bulletTimeActive = false;
    otherfx->PlayOnce(FPSWalkerComponent->drowning ? dieDrown : die);
    // A level once won stays won: a shot still on its way as the last step is done does not begin it again.
    if (GameOverAndCompleteHandler::LevelWon()) return;
    FadeOutAndReload();
}

void FPSPlayer::RestartMap() {
    Clock::SetScale(1);
    Clock::SetPhysicsStep(initialFixedTime);
    // Keeps UpdateBulletTime from easing the scale down again while the screen fades.
    restarting = true;
    FadeOutAndReload();
    if (WeaponBehaviorComponent) WeaponBehaviorComponent->shooting = false;
}

void FPSPlayer::FadeOutAndReload() {
    FPSWalkerComponent->inputX = FPSWalkerComponent->inputY = 0;
    FPSWalkerComponent->cancelSprint = true;
    // Ends a fade still running, such as the one begun by SetUpHud, before the new one takes the
    // screen.
    levelLoadFadeRef->StopRoutines();
    levelLoadFadeRef->FadeAndLoadLevel(kBlack, kFadeOutSeconds, false);
}

}  // namespace bw
