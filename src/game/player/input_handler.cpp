/*
 * Turns a frame of touch or keyboard input into the flags and axes that the state manager and the
 * movement code read. On touch, crouching is settled first, from the key press and cover type of
 * the frame before; then the stick and trigger go down one of two paths, in the open or in cover.
 * In cover a shot first schedules a lean-out, and only the aim raised by that lets the trigger
 * through.
 */
#include "game/player/input_handler.h"

#include "engine/addons/overlays/overlays.h"
#include "engine/addons/touch/touch_controls.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/character_audio_manager.h"
#include "game/player/hud/button_controller.h"
#include "game/player/hud/fire_button.h"
#include "game/player/movement/cover_position_player.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/takedowns/stealth.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr float kStickDeadZone = 0.5f;
constexpr float kCoverStart = 0.01f;
constexpr float kCoverEnd = 0.99f;
constexpr float kLeanOutDelay = 0.1f;
constexpr float kLeanOutSeconds = 1;
constexpr float kKeyboardSlowTime = 0.5f;

// Leaves no middle values: 0.6 becomes 1, -0.3 becomes 0, and exactly 0.5 still counts as centred.
float Snap(float axis) {
    return std::abs(axis) > kStickDeadZone ? Sign(axis) : 0;
}

/// Moves the cycle position by one in either direction, round the carried weapons, and switches.
void CycleWeapon(int step) {
    WeaponManager& weapons = *WeaponManager::Instance;
    // The cast keeps the comparisons below signed, which a step back needs. With three weapons, 0
    // and a step of -1 give -1, which wraps to 2, while 2 and a step of 1 give 3, which wraps to
    // 0.
    const int last = static_cast<int>(weapons.AvailableWeapons.size()) - 1;
    const int next = weapons.counter + step;
    weapons.counter = next > last ? 0 : next < 0 ? last : next;
    weapons.SwitchWeapon(weapons.counter);
}

}  // namespace

void InputHandler::AwakeInit() {
    Instance = this;
    IkHandler = Get<IK_Handler_Player>();
    playerControl = Get<PlayerControl>();
    State = Get<StateManager>();
    // The last level may have ended scoped, or with the trigger held.
    ReloadToScopeAim = Aim = FireButton::Fire = false;
}

void InputHandler::Tick() {
    Mobile ? TickMobile() : TickKeyboard();
}

void InputHandler::TickMobile() {
    UpdateStates();
    if (scoped()) {
        Overlays::SetCamera(sniperValues.SniperCameraObj->Get<Camera>());
        Overlays::ShowScope();
    }
    if (!Stealth::IsKilling()) {
        Horizontal = TouchControls::Axis("Horizontal");
        Vertical = TouchControls::Axis("Vertical");
        crouch = Input::Pressed(Key::C);
        State->inCover ? ReadControlsInCover() : ReadControlsInTheOpen();
    }
    if (Horizontal != 0 || Vertical != 0) {
        TutorialHandling::Advance(&TutorialHandling::MoveTheJoystick, &TutorialHandling::DragTheFinger);
    }
    JumbButtonTextureChange();
    playerControl->horizontal = Horizontal;
    playerControl->vertical = Vertical;
    CycleWeapons();
}

void InputHandler::UpdateStates() {
    if (crouch) State->crouching = !State->crouching;
    // Comes after the toggle, so the key cannot make him stand up behind half cover.
    if (State->crouchCover) State->crouching = true;
}

void InputHandler::ReadControlsInTheOpen() {
    Horizontal = Snap(Horizontal);
    Vertical = Snap(Vertical);
    State->Moving = Horizontal != 0 || Vertical != 0;
    State->crouchCover = State->canAim = false;
    State->Shoot = FireButton::Fire;
    if (State->Shoot) State->Aim = true;
}

void InputHandler::ReadControlsInCover() {
    camProperties->coverDirection = State->coverDirection;
    CharacterAudioManager::Instance->RunSoundFoot = false;
    State->crouchCover = State->coverPos->coverType == CoverPositionPlayer::CoverType::half;
    // Has to precede the firing step, which reads the aimAtSides flag set here.
    LimitSlide();
    Shoot = FireButton::Fire;
    if (Shoot) FireFromCover();
    // Until a lean-out has raised Aim, the trigger stays in this class's own Shoot and is not
    // passed on.
    if (State->Aim) State->Shoot = Shoot;
}

/// At either end of the cover he can only move back along it. A push to the right lowers the percentage.
void InputHandler::LimitSlide() {
    if (State->Aimming) {
        // The lean flags are left as they are, so he can go on firing from the end where he leaned
        // out.
        Horizontal = 0;
    } else if (State->coverPercentage > kCoverEnd) {
        // A blocked end leaves both flags as they were, which is false when he slid in from the
        // middle.
        if (!State->coverPos->blockPos2) State->canAim = State->aimAtSides = true;
        Horizontal = Clamp(Horizontal, 0, 1);
    } else if (State->coverPercentage < kCoverStart) {
        if (!State->coverPos->blockPos1) State->canAim = State->aimAtSides = true;
        Horizontal = Clamp(Horizontal, -1, 0);
    } else {
        State->canAim = State->aimAtSides = false;
    }
}

void InputHandler::FireFromCover() {
    const WeaponManager::WeaponReferenceBase& weapon = *WeaponManager::Instance->newWeapon;
    if (weapon.weaponStats.curBullets > 0) {
        // Half cover lets him rise anywhere along it; full cover needs an end that set aimAtSides,
        // so a shot from its middle does nothing.
        if (State->Reloading || !(State->crouchCover || State->aimAtSides)) return;
        State->Aimming = true;
        Schedule(State->crouchCover ? &InputHandler::CrouchCoverToAim : &InputHandler::FullCoverToAim,
                 kLeanOutDelay);
    } else if (weapon.carryingAmmo >= 1) {
        State->Reloading = true;
        HandleShooting::Instance->ReloadButton();
        State->Aim = false;
    } else if (State->crouchCover || State->Reloading) {
        // A rise may still be waiting out its 0.1 seconds; left pending, it would raise Aim again
        // after the cancel below.
        Cancel(&InputHandler::CrouchCoverToAim);
        CancelCoverAim();
        Shoot = false;
    }
}

void InputHandler::FullCoverToAim() {
    // Replaces the pending drop with a later one: after calls at 0 and 0.6 seconds he leans back
    // in at 1.6, not at 1.
    Cancel(&InputHandler::CancelCoverAim);
    State->Aim = State->Aimming = true;
    Schedule(&InputHandler::CancelCoverAim, kLeanOutSeconds);
}

void InputHandler::CrouchCoverToAim() {
    Cancel(&InputHandler::CancelCrouchCoverAim);
    State->Aim = true;
    // Copies the trigger as it is now, so a tap already released during the delay raises him
    // without setting Shoot.
    State->Shoot = Shoot;
    Schedule(&InputHandler::CancelCrouchCoverAim, kLeanOutSeconds);
}

void InputHandler::CancelCoverAim() {
    State->Aim = State->Aimming = false;
    PlayerAnimation().Set("Aimming", false);
}

void InputHandler::JumbButtonTextureChange() {
    const ButtonController& buttons = *ButtonController::Instance;
    // The side faces are crosswise: `Left` serves a push to the right.
    const SpritePtr& sideways = Horizontal > 0 ? buttons.Left : buttons.Right;
    // A centred stick counts as ahead, and so does a forward diagonal; the side faces need
    // Vertical to be exactly 0.
    const bool ahead = Vertical > 0 || (Vertical == 0 && Horizontal == 0);
    buttons.JumpButtonObj->Get<Image>()->sprite = ahead          ? buttons.Forword
                                                  : Vertical < 0 ? buttons.Back
                                                                 : sideways;
}

void InputHandler::CycleWeapons() {
    // Reading the flag also clears it, so one press moves one weapon. If both flags are set, the
    // step back waits for the next frame.
    if (std::exchange(ButtonController::NextWeapon, false)) {
        CycleWeapon(1);
    } else if (std::exchange(ButtonController::PrevWeapon, false)) {
        CycleWeapon(-1);
    }
}

void InputHandler::TickKeyboard() {
    State->Shoot = Input::Held(Key::MouseLeft);
    if (Input::Pressed(Key::R)) {
        // After a press exactly one of the pair is set, and it stays set, so the chosen gait is
        // written again each frame until the next press.
        BlendWalk = State->Run;
        BlendRun = !State->Run;
    }
    if (BlendRun) WalkToRun();
    if (BlendWalk) RunToWalk();

    if (Input::Pressed(Key::T)) {
        Clock::SetScale(TimeSlow ? 1 : kKeyboardSlowTime);
        PlayerAnimation().speed = Clock::Scale();
    }
    if (Input::Released(Key::F)) CycleWeapon(1);
    if (Input::Pressed(Key::Q))
        IK_Handler_Player::TargetWieghtInverse = !IK_Handler_Player::TargetWieghtInverse;
    if (Input::Pressed(Key::E)) ToggleSecondPistolAtOnce();
    if (Input::Released(Key::MouseRight)) State->prepareToJump = true;
    playerControl->horizontal = Input::Axis("Horizontal");
    playerControl->vertical = Input::Axis("Vertical");
}

void InputHandler::ToggleSecondPistolAtOnce() {
    const bool draws = !IK_Handler_Player::TwoHandedWeapon;
    if (draws) IkHandler->curAimWeight = 0;
    WeaponManager::Instance->currentWeapon->ShowSecondPistol(draws);
    IK_Handler_Player::TwoHandedWeapon = draws;
}

void InputHandler::WalkToRun() {
    State->SetRunning(true);
}

void InputHandler::RunToWalk() {
    State->SetRunning(false);
}

}  // namespace bw
