/*
 * Adds the drags of one finger at a time to the look that the mouse also feeds.
 */
#include "engine/addons/touch/look_pad.h"

#include "engine/addons/touch/desktop_mapping.h"
#include "engine/addons/touch/touch_state.h"
#include "engine/platform/display.h"
#include "engine/ui/roster.h"

namespace bw {
namespace {

constexpr float kLookPerScreenHeight = 110;

}  // namespace

void LookPad::OnCreate() {
    Roster<LookPad>::Join(*this);
    Use<TouchState>();
    Use<DesktopMapping>();
}

void LookPad::OnPointerDown(const PointerEvent& event) {
    finger_ = event.pointer;
}

void LookPad::OnPointerMove(const PointerEvent& event) {
    // A move with no finger on record adopts its pointer.
    if (!finger_) finger_ = event.pointer;
    if (finger_ != event.pointer) return;
    // Dragging 540 pixels on a screen 1080 high gives 0.5, which adds 55 at sensitivity 1.
    const Vec2 screenHeights = event.delta / static_cast<float>(Display::Size().y);
    Use<TouchState>().look += screenHeights * kLookPerScreenHeight * sensitivity;
}

void LookPad::OnPointerUp(const PointerEvent& event) {
    if (finger_ == event.pointer) finger_.reset();
}

}  // namespace bw
