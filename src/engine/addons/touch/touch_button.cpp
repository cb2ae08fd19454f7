/*
 * Adds presses to a count shared by name, while its own count tells how many of them it must give
 * back.
 */
#include "engine/addons/touch/touch_button.h"

#include "engine/addons/touch/touch_state.h"
#include "engine/scene/world.h"

namespace bw {

void TouchButton::OnCreate() {
    Use<TouchState>();
}

void TouchButton::OnPointerDown(const PointerEvent& /*event*/) {
    TouchState::ButtonState& state = Use<TouchState>().buttons[name_];
    ++presses_;
    if (++state.presses == 1) state.pressed = true;
}

void TouchButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (presses_ == 0) return;
    TouchState::ButtonState& state = Use<TouchState>().buttons[name_];
    --presses_;
    if (--state.presses == 0) state.released = true;
}

// Presses still held are given back, or the name would go on reading as held.
void TouchButton::OnDestroyed() {
    while (presses_ > 0) OnPointerUp({});
}

}  // namespace bw
