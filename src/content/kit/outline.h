#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace bw {

/// The corners of a flat shape, in either direction. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

/// An ellipse about the origin, with a flat side toward +y. `squareness` from 0 to 1 swells it toward a box.
Outline Oval(Vec2 radii, int sides, float squareness = 0);
/// A rectangle about the origin whose corners are cut off by `bevel`.
Outline Rectangle(Vec2 size, float bevel = 0);

/// Positive when the corners run from +x toward +y.
float SignedArea(const Outline& outline);
/// The outline with every edge moved inward by `distance`, which must be small beside the edges.
Outline Inset(const Outline& outline, float distance);
/// Triangles that fill the outline, as indices that run in its own direction.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace bw
