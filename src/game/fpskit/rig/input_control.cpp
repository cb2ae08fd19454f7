/*
 * Gathers the touch controls, pad axes and mouse into one set of fields each frame, for the rest
 * of the rig to read. Movement and look come first, each adding its sources together, then the
 * direction pad and the buttons. The tutorial is advanced last, because it judges by the move and
 * look values just worked out. During a restart nothing is read.
 */
#include "game/fpskit/rig/input_control.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "game/common/preference_keys.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/level/story/tutorial_handling.h"
#include "game/soldiers/behaviours/attack_behavior.h"

namespace bw {
namespace {

using TouchControls::Held;
using Button = std::pair<bool InputControl::*, std::string_view>;

constexpr float kTriggerThreshold = 0.1f;

/// The rig's named axes: the on-screen sticks and look pad, and the mouse's wheel.
float Axis(std::string_view name) {
    // The wheel is the one axis taken from Input, where its name is spelt with one space fewer;
    // all others go to the touch controls.
    if (name == "Mouse Scroll Wheel") return Input::Axis("Mouse ScrollWheel");
    return TouchControls::Axis(name);
}
constexpr float kAimOffsetWhileMoving = 0.5f;

// ReadButtons walks this table and the next, writing each flag through its member pointer, so a
// new button needs a field and a row. A name in both, such as Jump, fills a hold flag and a press
// flag.
constexpr Button kHeldButtons[] = {
    {&InputControl::jumpHold, "Jump"},
    {&InputControl::proneHold, "Prone"},
    {&InputControl::leanLeftHold, "Lean Left"},
    {&InputControl::leanRightHold, "Lean Right"},
    {&InputControl::useHold, "Use"},
    {&InputControl::toggleCameraHold, "Toggle Camera"},
    {&InputControl::grenadeHold, "Throw Grenade"},
};

// These flags are rewritten every frame that input is read, so a press has to be used in the frame
// it shows up.
constexpr Button kPressedButtons[] = {
    {&InputControl::firePress, "Fire"},
    {&InputControl::zoomPress, "Zoom"},
    {&InputControl::reloadPress, "Reload"},
    {&InputControl::fireModePress, "Fire Mode"},
    {&InputControl::jumpPress, "Jump"},
    {&InputControl::usePress, "Use"},
    {&InputControl::toggleCameraDown, "Toggle Camera"},
    {&InputControl::meleePress, "Melee Attack"},
    {&InputControl::flashlightPress, "Toggle Flashlight"},
    {&InputControl::holsterPress, "Holster Weapon"},
    {&InputControl::dropPress, "Drop Weapon"},
    {&InputControl::bulletTimePress, "Bullet Time"},
    {&InputControl::deadzonePress, "Toggle Deadzone Aiming"},
    {&InputControl::helpPress, "Help"},
    {&InputControl::menuPress, "Main Menu"},
    {&InputControl::pausePress, "Pause"},
    {&InputControl::selectNextPress, "Select Next Weapon"},
    {&InputControl::selectPrevPress, "Select Previous Weapon"},
    {&InputControl::selectGrenPress, "Select Next Grenade"},
    {&InputControl::selectWeap1Press, "Select Weapon 1"},
    {&InputControl::selectWeap2Press, "Select Weapon 2"},
    {&InputControl::selectWeap3Press, "Select Weapon 3"},
    {&InputControl::selectWeap4Press, "Select Weapon 4"},
    {&InputControl::selectWeap5Press, "Select Weapon 5"},
    {&InputControl::selectWeap6Press, "Select Weapon 6"},
    {&InputControl::selectWeap7Press, "Select Weapon 7"},
    {&InputControl::selectWeap8Press, "Select Weapon 8"},
    {&InputControl::selectWeap9Press, "Select Weapon 9"},
    {&InputControl::selectWeap0Press, "Select Weapon 0"},
};

/// One direction of a game controller's pad.
struct PadDirection {
    // References into the InputControl, so a Push or Clear writes straight to its fields. `state`
    // remembers between frames that the direction is already down.
    bool& hold;
    bool& press;
    bool& state;

    void Push(const PadDirection& opposite) const {
        hold = true;
        // exchange returns the old state: false on the first frame gives a press, true on later
        // frames gives none.
        press = !std::exchange(state, true);
        opposite.hold = opposite.state = false;
    }
    void Clear() const { hold = press = state = false; }
};

void ReadPadAxis(float value, const PadDirection& positive, const PadDirection& negative) {
    if (value > 0) return positive.Push(negative);
    if (value < 0) return negative.Push(positive);
    // Only an exact 0 counts as released, and it re-arms both directions for their next press.
    positive.Clear();
    negative.Clear();
}

float Either(bool positive, bool negative) {
    // Opposite buttons held together cancel out to 0, the same as neither.
    return positive == negative ? 0.0f : positive ? 1.0f : -1.0f;
}

Vec2 PastDeadZone(Vec2 stick, float deadzone) {
    // Rescales what lies beyond the dead zone so that movement starts from 0 and not with a jump.
    // With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5, 1 stays 1, and 0.2 or less
    // gives 0. The dead zone must stay below 1, or the division fails.
    return Normalized(stick) * (std::max(0.0f, Length(stick) - deadzone) / (1 - deadzone));
}

}  // namespace

InputControl::InputControl() {
    // The lowest of the kit's orders, so the other parts find this frame's input and not the last
    // one's.
    SetStepOrder(KitOrder::Input);
}

float InputControl::AccelerateInput(float input) {
    // In a frame of a sixtieth of a second 0.5 gives 0.25 and -0.5 gives -0.25; a frame twice as
    // long gives twice as much, so the turn per second does not hang on the frame rate.
    return input * std::abs(input) * Clock::SmoothedFrameTime() * 60;
}

void InputControl::OnStart() {
    FPSPlayerComponent = Get<FPSPlayer>();
}

void InputControl::OnFrame() {
    if (!FPSPlayerComponent || FPSPlayerComponent->restarting) {
        // No button is read until the restart is over, so a held trigger would otherwise go on
        // counting as held.
        fireHold = false;
        return;
    }
    ReadMovement();
    ReadLook();
    ReadDirectionPad();
    ReadButtons();
    AdvanceTutorial();
}

void InputControl::ReadMovement() {
    leftHold = Held("Left");
    rightHold = Held("Right");
    forwardHold = Held("Forward");
    backHold = Held("Back");
    moveXButton = Either(rightHold, leftHold);
    moveYButton = Either(forwardHold, backHold);

    Vec2 stick{Axis("Joystick Move X"), Axis("Joystick Move Y")};
    if (stick.x > 0) {
        stick.x = 1;
    } else if (stick.y > 0) {
        stick.y = 1;
    }
    // baseOffset is static, shared by whatever reads AttackBehavior. Only the stick sets it, not
    // the direction buttons, and nothing here puts it back.
    if (Length(stick) >= deadzone) AttackBehavior::baseOffset = kAimOffsetWhileMoving;
    moveInput = PastDeadZone(stick, deadzone);
    // Buttons and stick add up, so a button's 1 and a stick's 0.5 would make 1.5 without the
    // clamp.
    moveX = Clamp(moveXButton + moveInput.x, -1, 1);
    moveY = Clamp(moveYButton + moveInput.y, -1, 1);
}

void InputControl::ReadLook() {
    const Vec2 stick{AccelerateInput(Axis("Joystick Look X")), AccelerateInput(Axis("Joystick Look Y"))};
    lookInput = PastDeadZone(stick, deadzone);
    // Read afresh each frame, so a changed setting works at once. It scales the mouse axes but not
    // the look stick.
    const float aim = Preferences::ReadFloat(Pref::Aim);
    lookX = Axis("Mouse X") * aim + lookInput.x;
    lookY = Axis("Mouse Y") * aim + lookInput.y;
}

void InputControl::ReadDirectionPad() {
    ReadPadAxis(Axis("Xbox Dpad X"), {xboxDpadRightHold, xboxDpadRightPress, xbdpRstate},
                {xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate});
    ReadPadAxis(Axis("Xbox Dpad Y"), {xboxDpadUpHold, xboxDpadUpPress, xbdpUstate},
                {xboxDpadDownHold, xboxDpadDownPress, xbdpDstate});
}

void InputControl::ReadButtons() {
    // The triggers are axes, not buttons, so a pull past the threshold counts as held.
    fireHold = Axis("Xbox R Trigger") > kTriggerThreshold || Held("Fire");
    zoomHold = Axis("Xbox L Trigger") > kTriggerThreshold || Held("Zoom");
    mouseWheel = Axis("Mouse Scroll Wheel");
    for (const auto& [flag, name] : kHeldButtons) this->*flag = Held(name);
    for (const auto& [flag, name] : kPressedButtons) this->*flag = TouchControls::Pressed(name);
    usePressUp = TouchControls::Released("Use");
}

void InputControl::AdvanceTutorial() const {
    using Tutorial = TutorialHandling;
    const bool moves = moveX != 0 || moveY != 0;
    const bool looks = lookX != 0 || lookY != 0;
    // Comes before the look check, so that a frame with both a move and a look can complete the
    // two steps one after the other.
    if (moves) Tutorial::Advance(&Tutorial::MoveTheJoystick, &Tutorial::DragTheFinger);
    // The combined step is tried below only if this one did not advance. When it did, the combined
    // flag is cleared, so that the same lesson is not asked for again.
    if (looks && Tutorial::Advance(&Tutorial::DragTheFinger, &Tutorial::ShootTheTarget)) {
        Tutorial::Instance->MoveTheJoystickAndDragTheFinger = false;
    } else if (moves && looks) {
        Tutorial::Advance(&Tutorial::MoveTheJoystickAndDragTheFinger, &Tutorial::ShootTheTarget);
    }
}

}  // namespace bw
