#include "engine/ui/button.h"

namespace bw {

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    pressed.Run(*this);
}

void Button::OnPointerMove(const PointerEvent& event) {
    dragged.Run(*this, event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // With two fingers on it, it is held until the last one lifts.
    if (!held()) released.Run(*this);
}

void Button::OnTap(const PointerEvent& /*event*/) {
    clicked.Run(*this);
}

void Button::OnPointerArrive(const PointerEvent& event) {
    Control::OnPointerArrive(event);
    entered.Run(*this);
}

void Button::OnPointerLeave(const PointerEvent& event) {
    Control::OnPointerLeave(event);
    left.Run(*this);
}

}  // namespace bw
