/*
 * Turns queued platform events into the state that the rest of the engine reads during a frame.
 * Post only appends to the queue. Once a frame ReadInput wipes the last frame's edges and deltas,
 * then hands events from the front to the matching Take until one refuses. The refused event and
 * all behind it wait in order, so two changes that would hide each other are shown in successive
 * frames. The free functions look up the one InputState through State(), and the named axes and
 * buttons are built on its keys and mouse values.
 */
#include "engine/input/input.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/platform/display.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw::Input {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;
constexpr float kAxisEasePerSecond = 3;

struct KeyState {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

struct InputState final : Service {
    InputState() : Service(Order::Input) {}

    void ReadInput() override {
        // The wipe has to come first: Take looks at pressed, released and began to tell whether
        // this frame already holds a change.
        ClearEdges();
        while (!queue.empty() &&
               std::visit([this](const auto& event) { return Take(event); }, queue.front())) {
            queue.pop_front();
        }
        EaseKeyAxes();
    }

    // Key::None has a slot as well. Take never changes it, so it reads as up; Key::Count is out of
    // range and makes at() throw.
    KeyState& key(Key which) { return keys.at(static_cast<size_t>(which)); }

    // Opposite keys cancel: D with A gives 1 - 1 = 0, while D with Right is still 1. A diagonal is
    // (1, 1), longer than 1.
    Vec2 KeyDirection() {
        const auto either = [this](Key a, Key b) { return key(a).held || key(b).held ? 1.0f : 0.0f; };
        return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
                either(Key::W, Key::Up) - either(Key::S, Key::Down)};
    }

    void ClearEdges() {
        for (KeyState& state : keys) state.pressed = state.released = false;
        // A finger that ended was shown as such for one frame and goes now.
        std::erase_if(fingers, [](const Finger& finger) { return finger.ended; });
        for (Finger& finger : fingers) {
            finger.began = false;
            finger.delta = {};
        }
        mouseDelta = {};
        wheel = 0;
        back = false;
    }

    void EaseKeyAxes() {
        const Vec2 goal = KeyDirection();
        for (int axis = 0; axis < 2; ++axis) {
            // With 0.6 eased, a goal of -1 and a frame of 0.1 s, the product is negative, so the
            // value drops to 0 and then moves to -0.3.
            if (goal[axis] * easedKeys[axis] < 0) easedKeys[axis] = 0;  // Reversing is immediate.
            easedKeys[axis] =
                MoveToward(easedKeys[axis], goal[axis], kAxisEasePerSecond * Clock::RealFrameTime());
        }
    }

    // Each Take returns false to keep its event, and all behind it, for the next frame.

    bool Take(const KeyEvent& event) {
        KeyState& state = key(event.key);
        // A repeated down, or an up for a key that is not held, is used up without an edge.
        if (event.key == Key::None || state.held == event.down) return true;
        // One change per key and frame: down, up and down again posted together take three frames.
        if (state.pressed || state.released) return false;
        state = {.held = event.down, .pressed = event.down, .released = !event.down};
        if (!event.down) return true;
        usingKeyboard = usingKeyboard || event.key != Key::Back;
        // This must be read before the next line frees the mouse, or the Escape that ends a
        // capture would also count as back.
        back = back || event.key == Key::Back || (event.key == Key::Escape && !mouseCaptured);
        if (event.key == Key::Escape) mouseCaptured = false;
        return true;
    }

    bool Take(const FingerEvent& event) {
        const auto finger = std::ranges::find(fingers, event.finger, &Finger::id);
        if (finger == fingers.end()) {
            // Moves and lifts of an unknown finger are dropped, such as those that still arrive
            // after a loss of focus ended it.
            if (event.kind != FingerEvent::Kind::Down) return true;
            fingers.push_back({.id = event.finger, .position = event.position, .began = true});
            usingKeyboard = false;
            return true;
        }
        // A finger is seen where it came down before it is seen anywhere else.
        if (finger->began || finger->ended) return false;
        // Moves within a frame add up: from 10 to 14 to 19 gives 4 + 5 = 9.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
        finger->ended = event.kind == FingerEvent::Kind::Up;
        return true;
    }

    bool Take(const MouseMoveEvent& event) {
        if (key(Key::MouseLeft).pressed || key(Key::MouseLeft).released) {
            if (!mouseCaptured) return false;  // A click is seen where it happened.
        }
        mousePosition = event.position;
        mouseDelta += event.delta;
        return true;
    }

    bool Take(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    bool Take(const FocusEvent& event) {
        // Losing focus ends every finger, so it waits a frame when one has just come down;
        // otherwise began and ended would be set together.
        if (!event.focused && std::ranges::any_of(fingers, &Finger::began)) return false;
        focused = event.focused;
        Clock::SetSuspended(!focused);
        if (!focused) ReleaseEverything();
        return true;
    }

    bool Take(const ResizeEvent& event) {
        Display::SetSize(event.size);
        return true;
    }

    // Only what was down gets a release edge. A key pressed in this same frame shows both edges,
    // and a finger that had already lifted is not marked as cancelled.
    void ReleaseEverything() {
        for (KeyState& state : keys) {
            if (std::exchange(state.held, false)) state.released = true;
        }
        for (Finger& finger : fingers) {
            if (!std::exchange(finger.ended, true)) finger.cancelled = true;
        }
        easedKeys = {};
        mouseCaptured = false;
    }

    std::deque<InputEvent> queue;
    std::array<KeyState, static_cast<size_t>(Key::Count)> keys;
    std::vector<Finger> fingers;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 easedKeys;
    float wheel = 0;
    bool back = false;
    bool mouseCaptured = false;
    bool cursorVisible = true;
    bool focused = true;
    bool usingKeyboard = false;
};

InputState& State() {
    return Use<InputState>();
}

// Unknown names become Key::None, which is never held, so their buttons read false and their axes
// 0.
Key KeyOfButton(std::string_view name) {
    if (name == "Fire1") return Key::MouseLeft;
    if (name == "Fire2") return Key::MouseRight;
    return name == "Jump" ? Key::Space : Key::None;
}

}  // namespace

void Post(const InputEvent& event) {
    State().queue.push_back(event);
}

bool Held(Key key) {
    return State().key(key).held;
}
bool Pressed(Key key) {
    return State().key(key).pressed;
}
bool Released(Key key) {
    return State().key(key).released;
}
bool BackPressed() {
    return State().back;
}

const std::vector<Finger>& Fingers() {
    return State().fingers;
}

Vec2 MousePosition() {
    return State().mousePosition;
}
Vec2 MouseDelta() {
    return State().mouseDelta;
}

bool MouseCaptured() {
    return State().mouseCaptured;
}
void SetMouseCaptured(bool captured) {
    // A request made without focus is dropped, not remembered, so it has to be made again later.
    State().mouseCaptured = captured && HasFocus();
}
bool CursorVisible() {
    return State().cursorVisible;
}
void SetCursorVisible(bool visible) {
    State().cursorVisible = visible;
}

bool HasFocus() {
    return State().focused;
}
bool UsingKeyboard() {
    return State().usingKeyboard;
}

float Axis(std::string_view name) {
    if (name == "Horizontal") return State().easedKeys.x;
    if (name == "Vertical") return State().easedKeys.y;
    return RawAxis(name);
}

float RawAxis(std::string_view name) {
    if (name == "Horizontal") return State().KeyDirection().x;
    if (name == "Vertical") return State().KeyDirection().y;
    if (name == "Mouse X") return MouseDelta().x * kAxisPerPixel;
    if (name == "Mouse Y") return MouseDelta().y * kAxisPerPixel;
    if (name == "Mouse ScrollWheel") return State().wheel * kAxisPerNotch;
    return ButtonHeld(name) ? 1.0f : 0.0f;
}

bool ButtonHeld(std::string_view name) {
    return Held(KeyOfButton(name));
}
bool ButtonPressed(std::string_view name) {
    return Pressed(KeyOfButton(name));
}
bool ButtonReleased(std::string_view name) {
    return Released(KeyOfButton(name));
}

}  // namespace bw::Input
