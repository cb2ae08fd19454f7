#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bw {

/// Lines on a drawing whose y runs down. Filled, it covers all that any of its lines encloses.
struct Path {
    std::vector<std::vector<Vec2>> lines;

    Path() = default;
    /// From commands, each a letter and its points: M starts a line, L goes straight, Q and C curve by one
    /// and two control points, Z closes. More points repeat a command; after M they go straight.
    /// Throws std::invalid_argument on anything else.
    explicit Path(std::string_view commands);

    static Path Circle(Vec2 center, float radius) { return Arc(center, radius, 0, 360); }
    /// Degrees run clockwise from the top.
    static Path Arc(Vec2 center, float radius, float from, float to);
    static Path Box(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
    static Path Star(Vec2 center, float radius, float innerRadius, int points);

    /// The area that a round pen of that width covers along the lines.
    Path Stroked(float width) const;
    Path Moved(Vec2 offset) const;
    /// A negative factor mirrors.
    Path Scaled(Vec2 factor, Vec2 about) const;
    /// Clockwise.
    Path Turned(float degrees, Vec2 about) const;
    /// So many copies, evenly turned round.
    Path Repeated(int count, Vec2 about) const;

    Path operator+(const Path& other) const;
};

}  // namespace bw
