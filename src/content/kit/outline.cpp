/*
 * Makes and reworks flat outlines for the mesh builder's rings and caps. Oval() and Rectangle()
 * produce corners that run from +x toward +y, while Inset() and Triangulate() take either
 * direction by multiplying their side tests by the sign of the area. Inset() keeps the number and
 * order of the corners, so a loft can join its result to the original.
 */
#include "content/kit/outline.h"

#include <numeric>

namespace bw {
namespace {

/// Twice the signed area of a triangle.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether a corner can be cut off without leaving the shape or covering another corner.
bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> corner, float direction) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A corner that bends inward or lies on a straight line is no ear.
    if (Turn(a, b, c) * direction <= 0) return false;
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = outline[index];
        // Compared by position, so a repeated corner doesn't block its twin. Points on the
        // triangle's edge do block it.
        return p != a && p != b && p != c && Turn(a, b, p) * direction >= 0 &&
               Turn(b, c, p) * direction >= 0 && Turn(c, a, p) * direction >= 0;
    });
}

}  // namespace

Outline Oval(Vec2 radii, int sides, float squareness) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side at +y: four sides give corners at 135, 225, 315
        // and 45 degrees.
        const float angle = kPi / 2 + 2 * kPi * (i + 0.5f) / sides;
        const Vec2 round{std::cos(angle), std::sin(angle)};
        // Pushes the point out to the unit box, so 45 degrees goes from (0.71, 0.71) to (1, 1).
        const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
        outline.push_back(Lerp(round, square, squareness) * radii);
    }
    return outline;
}

Outline Rectangle(Vec2 size, float bevel) {
    const float x = size.x / 2, y = size.y / 2;
    if (bevel <= 0) return {{x, y}, {-x, y}, {-x, -y}, {x, -y}};
    return {{x, y - bevel},  {x - bevel, y},  {bevel - x, y},  {-x, y - bevel},
            {-x, bevel - y}, {bevel - x, -y}, {x - bevel, -y}, {x, bevel - y}};
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kLeastSpread = 0.4f;  // Keeps a sharp corner from shooting across the shape.
    const float direction = Sign(SignedArea(outline));
    const size_t count = outline.size();
    const auto inward = [&](size_t edge) {
        const Vec2 along = Normalized(outline[(edge + 1) % count] - outline[edge]);
        return Vec2{-along.y, along.x} * direction;
    };
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = inward((i + count - 1) % count), after = inward(i);
        // At a right angle the dot product is 0 and the corner moves by the full distance along
        // both normals. On a straight line it is 1, and halving the doubled normal gives the
        // distance again.
        const float spread = std::max(1 + glm::dot(before, after), kLeastSpread);
        inset.push_back(outline[i] + (before + after) * (distance / spread));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float direction = Sign(SignedArea(outline));
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // Where only corners on one line are left, any of them will do.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(outline, left, cornerAt(ear), direction)) ++ear;
        // Each pass removes one corner, so n corners give n - 2 triangles and the loop always
        // ends, even when the search found no ear and stopped at the last corner.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace bw
