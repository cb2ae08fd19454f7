#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Fingers on the screen: all that a scripted player may do to the game. Say what they should do, and call
/// Act once before each frame. Controls are named by their objects, and only those within reach are found.
class Hands {
public:
    /// Holds the stick until told otherwise; zero lets go.
    void Steer(Vec2 deflection) { stick_ = deflection; }
    /// Drags the look pad by this much of its axes, in the coming frame.
    void Look(Vec2 axes) { look_ = axes; }
    /// Keeps a button down until it is released. False while it is out of reach.
    bool Hold(std::string_view control);
    void Release() { held_ = nullptr; }
    /// Presses and lifts over the next two frames. False when it is out of reach or a tap is under way.
    bool Tap(std::string_view control);
    bool Tap(const Object& control);
    /// Lifts every finger.
    void Rest();

    /// The control of that name that a finger could press now, or none.
    Ref<Object> Find(std::string_view control);

    /// Posts this frame's touches.
    void Act();

private:
    enum Digit { LeftThumb, LookFinger, RightThumb, TapFinger, kDigitCount };

    /// Moves a finger toward a place, or off the screen. Only one event is posted.
    void Put(Digit finger, const std::optional<Vec2>& place);
    void WorkStick();
    void WorkLookPad();
    template <class Kind>
    Ref<Kind> FindUsable();
    const std::vector<Ref<Object>>& controls();

    std::array<std::optional<Vec2>, kDigitCount> places_;
    Vec2 stick_;
    Vec2 look_;
    Ref<Object> held_;
    Ref<Object> heldLast_;
    Ref<Object> padLast_;
    Ref<Object> stickLast_;
    std::optional<Vec2> tap_;
    std::vector<Ref<Object>> controls_;
    double controlsListedAt_ = -kInfinity;
};

}  // namespace bw
