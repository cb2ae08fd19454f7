/*
 * Counts frames over real time and rewrites the label every frame with the last measured rate.
 */
#include "game/frontend/show_fps.h"

#include "engine/core/strings.h"
#include "engine/scene/clock.h"
#include "engine/ui/label.h"

namespace bw {

void ShowFPS::OnFrame() {
    ++frameCount;
    dt += Clock::RealFrameTime();
    if (const float period = 1 / updateRateSeconds; dt > period) {
        fps = static_cast<float>(std::exchange(frameCount, 0)) / dt;
        dt -= period;
    }

    // Whole tenths give one decimal: 57.69 becomes 577, then 57.7.
    const int tenths = Round(fps * 10);
    txtFps->SetText(Replaced(formatedString, "{value}", Concat(tenths / 10, '.', tenths % 10)));
}

}  // namespace bw
