/*
 * Builds outlines as lists of points and derives new ones from them. Curves are broken into short
 * straight pieces as they are made, so moving, scaling, turning and stroking only ever deal with
 * points. The constructor reads command text, while the static builders compute their points from
 * angles. The other methods leave their source as it is and return a new Path, so calls can be
 * chained.
 */
#include "content/interface/path.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/strings.h"

namespace bw {
namespace {

constexpr int kCurveSteps = 12;
constexpr int kPenCorners = 16;
// The most that one straight piece of an arc may turn. At radius 49.5 such a piece strays from the
// true circle by about 0.03 units.
constexpr float kDegreesPerStep = 4;

Vec2 OnCircle(Vec2 center, float radius, float degrees) {
    // As y runs down, the minus sign puts 0 degrees at the top, and 90 degrees then lies to the
    // right.
    return center + Vec2{std::sin(Radians(degrees)), -std::cos(Radians(degrees))} * radius;
}

/// `controls` ends with the curve's end; it starts where the line stands.
void AddCurve(std::vector<Vec2>& line, std::vector<Vec2> controls) {
    controls.insert(controls.begin(), line.back());
    // Step 0 is left out because the line already holds the starting point.
    for (int step = 1; step <= kCurveSteps; ++step) {
        std::vector<Vec2> points = controls;
        // De Casteljau's scheme: each pass blends neighbours and drops the last point until one is
        // left, which lies on the curve. It serves any number of controls, so Q and C share it.
        for (; points.size() > 1; points.pop_back()) {
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                points[i] = Lerp(points[i], points[i + 1], static_cast<float>(step) / kCurveSteps);
            }
        }
        line.push_back(points.front());
    }
}

Path Mapped(Path path, auto&& map) {
    for (std::vector<Vec2>& line : path.lines) {
        for (Vec2& point : line) point = map(point);
    }
    return path;
}

}  // namespace

Path::Path(std::string_view commands) {
    std::istringstream in{std::string(commands)};
    const auto fail = [&] { throw std::invalid_argument(Concat("not a path: ", commands)); };
    const auto point = [&] {
        Vec2 read;
        if (!(in >> read.x >> read.y)) fail();
        return read;
    };

    char command = 0;
    // Reading a last number can reach the end of the text, so the loop tests for the end and not
    // for failure.
    while (!(in >> std::ws).eof()) {
        if (std::isalpha(in.peek())) in >> command;
        // From here on the cases may use lines.back(), since only M can start the first line.
        if (command != 'M' && lines.empty()) fail();
        switch (command) {
            case 'M':
                lines.push_back({point()});
                // Further points after M are read as L, so "M45 14 50 9 55 14" is one line of
                // three points.
                command = 'L';
                break;
            case 'L': lines.back().push_back(point()); break;
            // Braces fix the order of evaluation from left to right, so the points are read in the
            // order of the text. Function arguments in parentheses would not promise that.
            case 'Q': AddCurve(lines.back(), {point(), point()}); break;
            case 'C': AddCurve(lines.back(), {point(), point(), point()}); break;
            case 'Z':
                lines.back().push_back(lines.back().front());
                // No command stays in force after closing, so a number that follows Z without a
                // letter fails.
                command = 0;
                break;
            default: fail();
        }
    }
}

Path Path::Arc(Vec2 center, float radius, float from, float to) {
    // Rounded up, so no piece exceeds the limit: 90 degrees give 23 steps and 24 points. The
    // minimum of one avoids dividing by zero when both angles are equal.
    const float steps = std::max(1.0f, std::ceil(std::abs(to - from) / kDegreesPerStep));
    Path arc;
    std::vector<Vec2>& line = arc.lines.emplace_back();
    for (int step = 0; step <= Round(steps); ++step) {
        line.push_back(OnCircle(center, radius, Lerp(from, to, static_cast<float>(step) / steps)));
    }
    return arc;
}

Path Path::Box(Vec2 topLeft, Vec2 size, float cornerRadius) {
    const Vec2 near = topLeft + cornerRadius;
    const Vec2 far = topLeft + size - cornerRadius;
    Path box;
    std::vector<Vec2>& line = box.lines.emplace_back();
    float angle = 0;
    // The corners go clockwise from the top right, each arc starting at the angle where the last
    // one ended. The straight sides are simply the gaps between arcs.
    for (const Vec2& corner : {Vec2{far.x, near.y}, far, Vec2{near.x, far.y}, near}) {
        const Path arc = Arc(corner, cornerRadius, angle, angle + 90);
        line.insert(line.end(), arc.lines[0].begin(), arc.lines[0].end());
        angle += 90;
    }
    line.push_back(line.front());
    return box;
}

Path Path::Star(Vec2 center, float radius, float innerRadius, int points) {
    Path star;
    std::vector<Vec2>& line = star.lines.emplace_back();
    // Runs one past the last corner to close the star. Five points give steps of 36 degrees, and i
    // = 10 lands on the top again.
    for (int i = 0; i <= 2 * points; ++i) {
        const float angle = 180 * static_cast<float>(i) / static_cast<float>(points);
        line.push_back(OnCircle(center, i % 2 == 0 ? radius : innerRadius, angle));
    }
    return star;
}

Path Path::Stroked(float width) const {
    Path area;
    // Each point gets a 16-cornered pen print, and each piece between points a rectangle as wide
    // as the pen. They overlap freely, because a filled Path covers whatever any of its lines
    // encloses.
    for (const std::vector<Vec2>& line : lines) {
        for (size_t i = 0; i < line.size(); ++i) {
            std::vector<Vec2>& pen = area.lines.emplace_back();
            for (int corner = 0; corner < kPenCorners; ++corner) {
                pen.push_back(OnCircle(line[i], width / 2, 360 * static_cast<float>(corner) / kPenCorners));
            }
            if (i == 0) continue;
            const Vec2 along = Normalized(line[i] - line[i - 1]) * (width / 2);
            const Vec2 side{-along.y, along.x};
            area.lines.push_back({line[i - 1] + side, line[i] + side, line[i] - side, line[i - 1] - side});
        }
    }
    return area;
}

Path Path::Moved(Vec2 offset) const {
    return Mapped(*this, [&](Vec2 point) { return point + offset; });
}

Path Path::Scaled(Vec2 factor, Vec2 about) const {
    return Mapped(*this, [&](Vec2 point) { return about + (point - about) * factor; });
}

Path Path::Turned(float degrees, Vec2 about) const {
    const Vec2 right = OnCircle({}, 1, degrees + 90);
    // The columns are where the x and y axes end up. At 90 degrees, right is (0, 1), which points
    // down the drawing, hence clockwise.
    const glm::mat2 turn{right, Vec2{-right.y, right.x}};
    return Mapped(*this, [&](Vec2 point) { return about + turn * (point - about); });
}

Path Path::Repeated(int count, Vec2 about) const {
    Path all;
    for (int i = 0; i < count; ++i)
        all = all + Turned(360 * static_cast<float>(i) / static_cast<float>(count), about);
    return all;
}

Path Path::operator+(const Path& other) const {
    Path both = *this;
    both.lines.insert(both.lines.end(), other.lines.begin(), other.lines.end());
    return both;
}

}  // namespace bw
