#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A finger, the free mouse, or a key that presses a control. In screen pixels.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// A component that answers touches. A touch stops at the topmost graphic that takes presses, and goes
/// to every receiver on that object or, when it has none, on the nearest ancestor that has one.
class PointerReceiver : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The pointer that pressed it has moved, wherever to.
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    /// Follows every press: when the pointer lifts, wherever it is, or when this is hidden or disarmed.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The pointer that pressed it lifted over it. A bound key taps as it goes down.
    virtual void OnTap(const PointerEvent& /*event*/) {}
    virtual void OnPointerArrive(const PointerEvent& /*event*/) {}
    virtual void OnPointerLeave(const PointerEvent& /*event*/) {}
};

}  // namespace bw
