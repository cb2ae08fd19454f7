#pragma once

#include "content/people/human_clips.h"
#include "content/people/motion/performance.h"

namespace bw {

/// See GaitClip.
Performance PerformGait(Gait gait, Hold hold, Carry carry, float heading = 0);
/// See CoverClip.
Performance PerformInCover(CoverMove move, Stature stature, float side, Hold hold);

}  // namespace bw
