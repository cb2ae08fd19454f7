#pragma once

#include <vector>

#include "content/loader/data_file.h"

namespace bw {

/// Where one thing stands, in the coordinates of its file.
struct Standing {
    Vec3 position;
    float yaw = 0;
    float length = 0;  ///< Of the stretch that it is to fill; 0 unless it was laid `along` a line.
};

/// A `face`: degrees, a point of the compass, a point to look at from `from`, or "any" for a direction that
/// differs from place to place. North, which is +z, when it is missing.
float ReadFacing(const Value& face, Vec3 from);

/// All the places that an entry names, with these keys:
///
///     at     a point, or a list of points
///     face   see ReadFacing
///     along  in place of both: a line of points, with one thing on each stretch, its front to the left
///     count  with `step`: all of that so many times, each a step farther
std::vector<Standing> ReadStandings(const Value& entry);

}  // namespace bw
