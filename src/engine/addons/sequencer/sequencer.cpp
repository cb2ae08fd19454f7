/*
 * Keeps a running time and switches each span's object when that time passes one of its moments,
 * until no finite moment lies ahead.
 */
#include "engine/addons/sequencer/sequencer.h"

#include "engine/scene/clock.h"

namespace bw {

void Sequencer::OnEnabled() {
    time_ = 0;
    playing_ = true;
    // Minus infinity makes moments at 0 or earlier due at once.
    SwitchSince(-kInfinity);
}

void Sequencer::OnFrame() {
    if (playing_) SwitchSince(std::exchange(time_, time_ + Clock::FrameTime()));
}

void Sequencer::SwitchSince(float before) {
    bool more = false;
    for (const Span& span : spans) {
        for (const auto& [moment, on] : {std::pair(span.from, true), std::pair(span.until, false)}) {
            if (span.object && moment > before && moment <= time_) span.object->SetActive(on);
            more |= moment > time_ && moment < kInfinity;
        }
    }
    if (!more) Stop();
}

}  // namespace bw
