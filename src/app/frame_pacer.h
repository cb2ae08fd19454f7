#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace bw {

/// Holds the loop to a frame rate, and measures each frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds since the last call.
    float WaitForFrame(int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        deadline_ = std::max(deadline_ + period, WallClock::now());
        std::this_thread::sleep_until(deadline_);
        const WallClock::time_point now = WallClock::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
    }

private:
    using WallClock = std::chrono::steady_clock;

    WallClock::time_point lastFrame_ = WallClock::now();
    WallClock::time_point deadline_ = lastFrame_;
};

}  // namespace bw
