/*
 * Draws a mesh as a flat picture whose alpha is the share of each pixel that its triangles cover.
 * The mesh is scaled into a grid of samples, four by four to a pixel, and a triangle sets the bits
 * of the samples inside it. Overlapping triangles set the same bits, so nothing counts twice, and
 * the bits become alpha after the last triangle.
 */
#include "content/weapons/silhouette.h"

#include <bit>

namespace bw {
namespace {

/// Each pixel is sampled on a grid this wide; one bit stands for each sample.
constexpr int kGrid = 4;
using Samples = std::uint16_t;
constexpr float kMarginPixels = 1;

float Side(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The corners are in samples.
void Cover(std::vector<Samples>& pixels, IVec2 size, Vec2 a, Vec2 b, Vec2 c) {
    if (Side(a, b, c) == 0) return;
    // Gives both windings the same sign, so that the test below holds for triangles that face
    // either way.
    if (Side(a, b, c) < 0) std::swap(b, c);
    const IVec2 low = glm::max(IVec2{glm::min(a, glm::min(b, c))}, 0);
    const IVec2 high = glm::min(IVec2{glm::max(a, glm::max(b, c))}, size * kGrid - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            if (Side(a, b, point) < 0 || Side(b, c, point) < 0 || Side(c, a, point) < 0) continue;
            // Sample (5, 2) lies in pixel 1 of the top row and sets bit 2 * 4 + 1 = 9.
            pixels[y / kGrid * size.x + x / kGrid] |= 1 << (y % kGrid * kGrid + x % kGrid);
        }
    }
}

}  // namespace

Bitmap SideSilhouette(const Mesh& mesh, int width, int height) {
    const Bounds bounds = mesh.ComputeBounds();
    const Vec2 size{width, height};
    // The floor keeps a mesh with no depth or height from dividing by zero.
    const Vec2 fit = (size - 2 * kMarginPixels) / glm::max(Vec2{bounds.size().z, bounds.size().y}, 1e-6f);
    const auto corner = [&](size_t index) {
        const Vec3 offset = mesh.vertices[mesh.indices[index]].position - bounds.center();
        return (size / 2.0f + Vec2{offset.z, -offset.y} * std::min(fit.x, fit.y)) * float{kGrid};
    };

    Bitmap picture(width, height);
    std::vector<Samples> covered(picture.pixels.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Cover(covered, {width, height}, corner(i), corner(i + 1), corner(i + 2));
    }
    for (size_t i = 0; i < covered.size(); ++i) {
        picture.pixels[i] = kWhite.WithAlpha(std::popcount(covered[i]) / float{kGrid * kGrid});
    }
    return picture;
}

}  // namespace bw
