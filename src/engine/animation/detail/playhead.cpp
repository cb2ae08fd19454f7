/*
 * Keeps a clip's progress as a growing number, where 2.25 is a quarter into the third pass, and
 * turns it into clip time by the way the clip ends. Advance stores both ends of the stretch it
 * passes; crossings, cues and root motion are all read from that stretch, so they must be asked
 * for before the next Advance.
 */
#include "engine/animation/detail/playhead.h"

namespace bw {
namespace {

// At progress 1.25 a clip of 2 seconds is at 0.5 when it loops, at 2 when it holds and at 1.5 when
// it bounces.
float TimeAt(double progress, const Clip& clip, Ending ending) {
    const double pass = std::floor(progress);
    double share = progress - pass;
    if (ending == Ending::Hold) share = std::min(progress, 1.0);
    if (ending == Ending::Bounce && std::fmod(pass, 2) != 0) share = 1 - share;
    return static_cast<float>(share) * clip.length();
}

}  // namespace

void Playhead::Advance(double share) {
    previous_ = progress_;
    progress_ += share;
    stretches_ = std::min(stretches_ + 1, 2);
}

void Playhead::JumpTo(double progress) {
    previous_ = progress_ = progress;
}

bool Playhead::WentBy(float share) const {
    // A stretch that lands exactly on the share counts, and the one that starts there does not, so
    // no crossing is seen twice.
    return std::floor(progress_ - share) > std::floor(previous_ - share);
}

float Playhead::TimeIn(const Clip& clip, Ending ending) const {
    return TimeAt(progress_, clip, ending);
}

void Playhead::CallCues(const Clip& clip, Ending ending, const Component& player) const {
    if (clip.cues().empty()) return;
    const Playhead stretch = *this;  // A cue may restart the clip.
    const auto lastPass = ending == Ending::Hold ? 0 : static_cast<std::int64_t>(stretch.progress_);
    for (auto pass = static_cast<std::int64_t>(stretch.previous_); pass <= lastPass; ++pass) {
        const bool backward = ending == Ending::Bounce && pass % 2 == 1;
        for (const Clip::Cue& cue : clip.cues()) {
            const double share = cue.time / clip.length();
            // A bouncing clip is at a turning point once, not at the end of one pass and the start of the
            // next.
            if (ending == Ending::Bounce && pass > 0 && share == (backward ? 1 : 0)) continue;
            // In a bouncing clip, a cue at a quarter of the length comes at progress 0.25, 1.75,
            // 2.25 and so on.
            const double moment = static_cast<double>(pass) + (backward ? 1 - share : share);
            const bool ahead =
                moment > stretch.previous_ || (stretch.stretches_ == 1 && moment == stretch.previous_);
            if (ahead && moment <= stretch.progress_) Guarded(player, [&] { cue.call(player.object()); });
        }
    }
}

Pose Playhead::Travelled(const Clip& clip) const {
    Pose travelled;
    float from = TimeAt(previous_, clip, clip.ending());
    if (clip.ending() == Ending::Loop) {
        // Each wrap adds the way to the clip's end and starts over from 0. Going from 0.75 to 2.25
        // adds the last quarter, a whole pass and the first quarter.
        for (double pass = std::floor(previous_) + 1; pass <= progress_; ++pass) {
            travelled = travelled * clip.TravelBetween(std::exchange(from, 0.0f), clip.length());
        }
    }
    return travelled * clip.TravelBetween(from, TimeIn(clip, clip.ending()));
}

}  // namespace bw
