#pragma once

#include "engine/scene/clock.h"

namespace bw {

// A soldier's timers run only while he is stepped, so one whom the scheduler steps rarely takes his time.

/// Adds the frame to `timer`, and says whether it is now past `seconds`.
inline bool RunsPast(float& timer, float seconds) {
    timer += Clock::FrameTime();
    return timer > seconds;
}

/// The same, and the timer starts again when it is.
inline bool Fires(float& timer, float seconds) {
    if (!RunsPast(timer, seconds)) return false;
    timer = 0;
    return true;
}

}  // namespace bw
