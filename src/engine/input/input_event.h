#pragma once

#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace bw {

/// Keys by their place on the keyboard, and the mouse buttons.
enum class Key {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, Backslash, Insert, Delete, End,
    Back,  ///< A phone's back key.
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
    Count
};

/// A short label for the key, such as "R", "Shift" or "LMB".
std::string_view KeyLabel(Key key);

// Positions are screen pixels from the lower left corner.
struct FingerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;  ///< Keeps coming while the mouse is captured and `position` stands still.
};

struct WheelEvent {
    float notches = 0;  ///< Positive is away from the user.
};

struct FocusEvent {
    bool focused = true;
};

struct ResizeEvent {
    IVec2 size;
};

/// Everything a person can do to the game.
using InputEvent = std::variant<FingerEvent, KeyEvent, MouseMoveEvent, WheelEvent, FocusEvent, ResizeEvent>;

}  // namespace bw
