#pragma once

#include "content/interface/path.h"
#include "engine/core/rng.h"
#include "game/level/level_table.h"

namespace bw {

/// A row of things seen against the sky, on a drawing whose y runs down.
struct Skyline {
    Path outlines;
    Path windows;
    std::vector<Vec2> chimneys;  ///< Where smoke may rise.
};

/// What stands in that environment, in an order of `rng`'s choosing, from x 0 to `width`. At scale 1 a house
/// is about 55 units high.
Skyline DrawSkyline(Environment environment, float width, float groundY, float scale, Rng& rng);

/// Tank traps and wire along the ground.
Path DrawObstacles(float width, float groundY, Rng& rng);

}  // namespace bw
