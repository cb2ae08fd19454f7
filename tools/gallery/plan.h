#pragma once

#include "content/loader/level_plan.h"
#include "gallery/studio.h"

namespace bw::gallery {

/// The scene from straight above with north at the top, under a grid in the coordinates of the files. The
/// marks are drawn on it, and those that cannot be reached are ringed.
Bitmap ShootPlan(Studio& studio, const LevelPlan& plan);

}  // namespace bw::gallery
