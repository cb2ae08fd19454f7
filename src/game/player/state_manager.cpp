/*
 * Keeps the player's state in step with his animation, and moves him into cover and along a vault
 * or climb. Tick reads canMove from the animation, advances stance, vault and reload, and writes
 * the aim flags back at the end. GetInCover and Vault only start a movement: a routine finishes
 * the first over several frames, and HandleVault the second. A vault ends in two stages, with
 * VaultComplete when the path is done and vaulting cleared after a short recovery.
 */
#include "game/player/state_manager.h"

#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/hud/button_controller.h"
#include "game/player/input_handler.h"
#include "game/player/movement/bezier_curve.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/movement/player_control.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr float kDefaultRunDelay = 1;
constexpr float kStanceRate = 3;
constexpr float kChangeWeaponFadeRate = 1.5f;
constexpr float kVaultSpeed = 6;
constexpr float kClimbSpeed = 4;
constexpr float kVaultFade = 0.2f;
constexpr float kVaultRecovery = 0.4f;
constexpr float kCoverEntryRate = 5;

}  // namespace

void StateManager::Init() {
    Instance = this;
    Schedule(&StateManager::Run_Default_State, kDefaultRunDelay);
}

void StateManager::Run_Default_State() {
    ButtonController::Instance->RunButton();
}

void StateManager::SetRunning(bool running) {
    PlayerAnimation().Set("Run", running ? 1 : 0);
    Run = running;
}

void StateManager::Tick() {
    AnimationController& anim = PlayerAnimation();
    canMove = anim.Flag("CanMove");
    HandleStance();
    HandleVault();
    if (ComputerHack) {
        anim.SetWeight(PlayerLayer::Action, 1);
        anim.Play("Typing");
    }
    PlayReloadOnce();
    if (ChangeWeapon) {
        // Fades by a share of what is left: at 60 frames a second, 1.5 / 60 = 2.5% of the
        // remaining weight per frame.
        anim.SetWeight(PlayerLayer::Action,
                       Lerp(anim.Weight(PlayerLayer::Action), 0, Clock::FrameTime() * kChangeWeaponFadeRate));
    }
    // Written after PlayReloadOnce, which may have lowered the weapon in this same frame.
    anim.Set("Aim", Aim);
    anim.Set("Aimming", Aimming);
}

void StateManager::HandleStance() {
    const float targetStance = crouching ? 0 : 1;
    stance = Lerp(stance, targetStance, Clock::FrameTime() * kStanceRate);
}

void StateManager::PlayReloadOnce() {
    const bool begins = Reloading && ReloadOnce;
    // ReloadOnce remembers that the previous frame was not reloading. If Reloading holds for three
    // frames, the clip starts in the first; the flag then stays false until a frame without
    // Reloading arms it again.
    ReloadOnce = !Reloading;
    if (!begins) return;
    PlayerAnimation().SetWeight(PlayerLayer::Action, 1);
    const bool pistolInCover = inCover && WeaponManager::Instance->currentWeapon->LightWeightWeapon;
    PlayerAnimation().Play(pistolInCover ? "PistolReload" : "Reload");
    if (inCover) Aim = Aimming = false;
}

void StateManager::GetInCover(CoverPositionPlayer& cover) {
    PlayerYPos = PlayerControl::Instance->object().position().y;
    coverDirection = 1;
    // Straight distance from the start of the curve stands in for distance along it: 1.5 metres
    // from the start of a cover 6 metres long gives 0.25.
    coverPercentage = Distance(object().position(), cover.curvePath->GetPointAt(0)) / cover.length;
    StartRoutine(&StateManager::LerpToCoverPositionPercentage, cover.curvePath->GetPointAt(coverPercentage));
    coverPos = cover;
    inCover = true;
    HandleShooting::Instance->EasyPosition();
    cover.hint().SetActive(false);
    Show(InputHandler::Instance->DisableObjectsDuringCover, false);
}

Routine StateManager::LerpToCoverPositionPercentage(Vec3 targetPos) {
    const Vec3 start = object().position();
    const Vec3 goal{targetPos.x, start.y, targetPos.z};
    for (float t = 0; t < 1;) {
        // At 5 per second the slide into cover takes about 0.2 seconds. His height stays as it
        // was, and the tutorial advances only once he has arrived.
        t += Clock::FrameTime() * kCoverEntryRate;
        object().SetPosition(Lerp(start, goal, t));
        co_await NextFrame();
    }
    TutorialHandling::Advance(&TutorialHandling::GoToCover, &TutorialHandling::GameComplete);
}

BezierCurve& StateManager::curve() const {
    return climb ? *climbCurve : *vaultCurve;
}

void StateManager::Vault(bool climbs) {
    PlayerControl::Instance->capCol->SetTrigger(true);  // He passes through what he vaults.
    // Must be set before the first call of curve(), which chooses between the two curves by it.
    climb = climbs;
    // The curve is laid at his present place and heading, so the path starts from him wherever the
    // cover stands.
    curve().object().Place(object().position(), object().rotation());

    IK_Handler_Player::Instance->ActiveIK = false;
    Aim = Aimming = false;
    HandleShooting::Instance->EasyPosition();
    PlayerAnimation().SetWeight(PlayerLayer::RifleFire, 0);
    PlayerAnimation().Set("StandingRifleFire", false);
    PlayerAnimation().FadeTo(climb ? "Climb" : "Vault", kVaultFade);

    curve().SetClose(false);
    coverPercentage = percentage = 0;
    vaulting = true;
    VaultComplete = false;
}

void StateManager::HandleVault() {
    if (!vaulting || VaultComplete) return;
    const float speed = climb ? kClimbSpeed * PlayerAnimation().Number("CurveSpeed") : kVaultSpeed;
    // Dividing by the length keeps the speed in metres: a vault of 3 metres at 6 metres a second
    // adds 2 per second and lasts half a second. A climb is also scaled by the animation's
    // CurveSpeed.
    percentage += Clock::FrameTime() * speed / curve().length();
    if (percentage > 1) {
        PlayerControl::Instance->capCol->SetTrigger(false);
        Schedule(&StateManager::VaultingComplete, kVaultRecovery);
        // Stops further steps along the curve, while vaulting stays true for 0.4 seconds more and
        // keeps SearchForCover from taking him into a new cover.
        VaultComplete = true;
    }
    object().SetPosition(curve().GetPointAt(percentage));
}

void StateManager::VaultingComplete() {
    vaulting = false;
    IK_Handler_Player::Instance->ActiveIK = true;
}

}  // namespace bw
