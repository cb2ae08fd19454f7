/*
 * Keeps the rig's labels up to date: numbers with a caption, and the help text. The help text
 * passes through three stages: a hint that waits for the player to move, a fade, and then a list
 * that the help key switches on and off.
 */
#include "game/fpskit/rig/readouts.h"

#include "engine/core/strings.h"
#include "engine/scene/clock.h"
#include "engine/ui/label.h"
#include "game/common/show.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/rig_texts.h"

namespace bw {
namespace {

constexpr float kDecidedMove = 0.75f;

}  // namespace

void NumberReadout::OnStart() {
    Get<Label>()->color = textColor;
}

void NumberReadout::Show(std::string_view captionKey, float value) {
    // shown_ starts empty, which equals no number, so the first value is drawn even if it is 0.
    // Later, 4.3 after 4.4 still rounds to 4 and redraws nothing.
    if (shown_ == Round(value)) return;
    shown_ = Round(value);
    Get<Label>()->SetText(ReadyToDraw(Concat(RigText(captionKey), " : ", *shown_)));
}

void HelpText::OnStart() {
    Get<Label>()->SetText(ReadyToDraw(RigText("righelp")));
    Get<Label>()->color = textColor;
    startTime = Clock::Now();
}

void HelpText::OnFrame() {
    const FPSRigidBodyWalker& walker = *FPSPlayer::Instance->FPSWalkerComponent;
    const bool helpPress = FPSPlayer::Instance->InputComponent->helpPress;
    const float now = Clock::Now();
    if (moveState && std::max(std::abs(walker.inputX), std::abs(walker.inputY)) > kDecidedMove) {
        moveState = false;
        // With a fadeTime of 5, a move after 2 seconds starts the fade at 5, a move after 8 starts
        // it at 8.
        moveTime = std::max(now, startTime + fadeTime);
    }
    // The help key cuts the hint short, before or after the first move, as long as the fade has
    // not begun.
    if (helpPress && (moveState || moveTime > now)) {
        F1pressed = true;
        moveState = false;
        moveTime = now;
    }
    if (fadeState || F1pressed) return UpdateList(helpPress);
    if (moveState || now < startTime + fadeTime) return;
    // Alpha drops by 1 a second, which matches the one second allowed below.
    Get<Label>()->color.a = Saturate(Get<Label>()->color.a - Clock::FrameTime());
    fadeState = now >= moveTime + 1;
}

void HelpText::UpdateList(bool helpPress) {
    Label& label = *Get<Label>();
    // Runs once, and before the key is looked at, so the press that ended the hint also opens the
    // list in that frame.
    if (std::exchange(initialHide, false)) {
        label.SetText(ReadyToDraw(RigText("righelplist")));
        label.SetEnabled(false);
        label.color.a = 1;
    }
    if (helpPress) label.SetEnabled(!label.enabled());
    Show(plate, label.enabled());
}

}  // namespace bw
