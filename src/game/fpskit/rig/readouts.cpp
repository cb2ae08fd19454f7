#include "game/fpskit/rig/readouts.h"

#include "engine/core/strings.h"
#include "engine/scene/clock.h"
#include "engine/ui/label.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"

namespace bw {
namespace {

constexpr float kDecidedMove = 0.75f;
constexpr const char* kControlsList =
    "Mouse 1 : fire weapon\n"
    "Mouse 2 : raise sights or block\n"
    "Mouse 3 or C : toggle camera mode, hold in third person to zoom and rotate when moving\n"
    "W : forward\n"
    "S : backward\n"
    "A : strafe left\n"
    "D : strafe right\n"
    "Left Shift : sprint\n"
    "Left Ctrl : crouch\n"
    "X : prone\n"
    "Q : lean left\n"
    "E : lean right\n"
    "Space : jump\n"
    "F : use item, move item, move NPC\n"
    "R : reload\n"
    "B : fire mode\n"
    "H : holster weapon\n"
    "Backspace : drop weapon\n"
    "G : throw grenade\n"
    "Backslash : select grenade\n"
    "V : melee attack\n"
    "L : toggle flashlight (if weapon has one)\n"
    "T : enter bullet time\n"
    "Z : toggle deadzone aiming\n"
    "Esc or F2: Main Menu\n"
    "Tab : Pause\n";

}  // namespace

void NumberReadout::OnStart() {
    Get<Label>()->color = textColor;
}

void NumberReadout::Show(std::string_view caption, float value) {
    if (shown_ == Round(value)) return;
    shown_ = Round(value);
    Get<Label>()->SetText(Concat(caption, *shown_));
}

void HelpText::OnStart() {
    Get<Label>()->SetText("Press F1 for controls");
    Get<Label>()->color = textColor;
    startTime = Clock::Now();
}

void HelpText::OnFrame() {
    const FPSRigidBodyWalker& walker = *FPSPlayer::Instance->FPSWalkerComponent;
    const bool helpPress = FPSPlayer::Instance->InputComponent->helpPress;
    const float now = Clock::Now();
    if (moveState && std::max(std::abs(walker.inputX), std::abs(walker.inputY)) > kDecidedMove) {
        moveState = false;
        moveTime = std::max(now, startTime + fadeTime);
    }
    if (helpPress && (moveState || moveTime > now)) {
        F1pressed = true;
        moveState = false;
        moveTime = now;
    }
    if (fadeState || F1pressed) return UpdateList(helpPress);
    if (moveState || now < startTime + fadeTime) return;
    Get<Label>()->color.a = Saturate(Get<Label>()->color.a - Clock::FrameTime());
    fadeState = now >= moveTime + 1;
}

void HelpText::UpdateList(bool helpPress) {
    Label& label = *Get<Label>();
    if (std::exchange(initialHide, false)) {
        label.SetText(kControlsList);
        label.SetEnabled(false);
        label.color.a = 1;
    }
    if (helpPress) label.SetEnabled(!label.enabled());
}

}  // namespace bw
