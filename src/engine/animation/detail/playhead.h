#pragma once

#include "engine/animation/clip.h"

namespace bw {

/// A place in a clip, as a share of its length that keeps growing, and the stretch last passed.
class Playhead {
public:
    double progress() const { return progress_; }
    void Advance(double share);
    /// Passes nothing on the way.
    void JumpTo(double progress);

    /// Whether the last stretch went by `share` of some pass.
    bool WentBy(float share) const;
    /// Seconds into the clip.
    float TimeIn(const Clip& clip, Ending ending) const;
    /// Calls the cues of the last stretch, guarded, with the object of `player`.
    void CallCues(const Clip& clip, Ending ending, const Component& player) const;
    /// The root motion of the last stretch.
    Pose Travelled(const Clip& clip) const;

private:
    double previous_ = 0;
    double progress_ = 0;
    /// The first stretch includes its start; the others do not.
    int stretches_ = 0;
};

}  // namespace bw
