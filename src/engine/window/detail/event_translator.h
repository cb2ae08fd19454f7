#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace bw {

/// Turns the window system's events into ours. Private to the window module.
class EventTranslator {
public:
    /// On a high-DPI screen a window has more pixels than the points that the mouse moves in.
    void SetWindowSize(IVec2 pixels, IVec2 points);

    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    FingerEvent TranslateFinger(const SDL_TouchFingerEvent& touch, FingerEvent::Kind kind);

    Vec2 pixels_{1};
    Vec2 pixelsPerPoint_{1};
    /// The device and finger behind each of our small finger numbers.
    std::vector<std::optional<std::pair<std::int64_t, std::int64_t>>> fingers_;
};

}  // namespace bw
