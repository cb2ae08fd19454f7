/*
 * Turns fingers and the mouse into hover, press and tap calls. Each pointer keeps its own press
 * and hovered object, and fingers and mouse share one routing step, which updates the hover before
 * the press. A finger's state is dropped once it lifts, while the mouse's stays.
 */
#include "engine/ui/detail/pointer_router.h"

#include "engine/ui/ui.h"

namespace bw {
namespace {

constexpr int kMousePointer = -1;

}  // namespace

std::vector<Vec2> PointerRouter::Positions() const {
    std::vector<Vec2> positions;
    for (const Finger& finger : Input::Fingers()) positions.push_back(finger.position);
    if (mouseInUse_) positions.push_back(Input::MousePosition());
    return positions;
}

void PointerRouter::ReadInput() {
    for (const Finger& finger : Input::Fingers()) {
        Pointer& pointer = fingers_[finger.id];
        Route(pointer, finger);
        if (!finger.ended) continue;
        // Leaving must come before the state is erased, or the receivers would stay hovered.
        Hover(pointer, nullptr, {finger.id, finger.position});
        fingers_.erase(finger.id);
    }
    RouteMouse();
}

void PointerRouter::RouteMouse() {
    mouseInUse_ |= Input::MouseDelta() != Vec2{} || Input::Pressed(Key::MouseLeft);
    // A touch, lost focus or capture retires the mouse until it moves or clicks again.
    mouseInUse_ &= Input::Fingers().empty() && Input::HasFocus() && !Input::MouseCaptured();
    if (mouseInUse_) {
        Route(mouse_, {.id = kMousePointer,
                       .position = Input::MousePosition(),
                       .delta = Input::MouseDelta(),
                       .began = Input::Pressed(Key::MouseLeft),
                       .ended = Input::Released(Key::MouseLeft)});
    } else {
        const PointerEvent event{kMousePointer, Input::MousePosition()};
        mouse_.press.End(event);
        Hover(mouse_, nullptr, event);
    }
}

void PointerRouter::Route(Pointer& pointer, const Finger& finger) {
    const PointerEvent event{finger.id, finger.position, finger.delta};
    const Ref<Object> target = Ui::ReceiverAt(finger.position);
    Hover(pointer, target, event);
    if (finger.began) {
        pointer.press.Begin(target, event);
        return;
    }
    pointer.press.Continue(event);
    if (!finger.ended) return;

    // The tap follows the end of the press, so it works from a copy taken before. It needs the
    // pointer to be still over the object it went down on.
    const Press ending = pointer.press;
    pointer.press.End(event);
    if (!finger.cancelled && target == ending.target()) ending.Tap(event);
}

void PointerRouter::Hover(Pointer& pointer, Ref<Object> target, const PointerEvent& event) {
    if (target == pointer.hovered) return;
    // The receivers that were told of the arrival are the ones told of the leave, which keeps
    // their hover counts balanced.
    Deliver(pointer.hoverReceivers, &PointerReceiver::OnPointerLeave, event);
    pointer.hovered = target;
    pointer.hoverReceivers = ReceiversOf(target);
    Deliver(pointer.hoverReceivers, &PointerReceiver::OnPointerArrive, event);
}

}  // namespace bw
