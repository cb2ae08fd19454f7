/*
 * Translates SDL events into input events, or into nothing for kinds it does not handle. Positions
 * leave in window pixels with y up, while SDL counts from the top, in points for the mouse and in
 * shares of the window for fingers. SetWindowSize therefore has to be called before Translate
 * whenever the window's size changes. The numbering of touches in fingers_ carries over from one
 * event to the next.
 */
#include "engine/window/detail/event_translator.h"

#include <SDL.h>

namespace bw {
namespace {

// Goes by scancode, the key's place on the keyboard, whatever letter the layout puts there. Keys
// without a match become Key::None.
Key KeyAt(SDL_Scancode code) {
    // Letters, digits and the five keys after them come in the same order on both sides.
    static_assert(SDL_SCANCODE_SPACE - SDL_SCANCODE_A ==
                  static_cast<int>(Key::Space) - static_cast<int>(Key::A));
    // SDL_SCANCODE_C lies 2 after A, so it gives the key 2 after Key::A.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    switch (code) {
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_F1: return Key::F1;
        case SDL_SCANCODE_F2: return Key::F2;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        default: return Key::None;
    }
}

Key MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

}  // namespace

void EventTranslator::SetWindowSize(IVec2 pixels, IVec2 points) {
    pixels_ = pixels;
    // A window of zero points counts as one, so nothing is divided by zero; 1600 pixels over 800
    // points give 2 per point.
    pixelsPerPoint_ = pixels_ / Vec2(glm::max(points, IVec2{1}));
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return std::nullopt;
            return KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return KeyEvent{MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_MOUSEMOTION: {
            const Vec2 fromTop = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint_;
            // In a window 1200 pixels high at 2 per point, a mouse 100 points down is at 1200 -
            // 200 = 1000.
            return MouseMoveEvent{{fromTop.x, pixels_.y - fromTop.y},
                                  Vec2(event.motion.xrel, -event.motion.yrel)};
        }
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, FingerEvent::Kind::Down);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, FingerEvent::Kind::Move);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, FingerEvent::Kind::Up);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
            return std::nullopt;
        default: return std::nullopt;
    }
}

FingerEvent EventTranslator::TranslateFinger(const SDL_TouchFingerEvent& touch, FingerEvent::Kind kind) {
    const std::pair<std::int64_t, std::int64_t> source{touch.touchId, touch.fingerId};
    auto slot = std::find(fingers_.begin(), fingers_.end(), source);
    // A new finger takes the first free number, and the list grows only when none is free: with 0
    // and 1 down, lifting 0 gives that number to the next finger while 1 stays 1.
    if (slot == fingers_.end()) slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = source;
    // Emptied, not erased, so the numbers of the other fingers hold and the index below is still
    // valid.
    if (kind == FingerEvent::Kind::Up) slot->reset();
    return {kind, static_cast<int>(slot - fingers_.begin()), Vec2{touch.x, 1 - touch.y} * pixels_};
}

}  // namespace bw
