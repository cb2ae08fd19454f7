/*
 * Hashes grid cells into fixed values and blends them into smooth noise. BlendCorners does the
 * blending for both smooth variants, which differ in the `wrap` they pass: plain noise keeps each
 * cell, tiling noise folds the far edge back to the first cells. No state is kept, so equal
 * arguments give equal results.
 */
#include "engine/core/noise.h"

namespace bw {
namespace {

/// Blends the values at the corners of the cell around `point`; `wrap` says which cell a corner stands for.
float BlendCorners(Vec2 point, std::uint32_t seed, auto wrap) {
    const Vec2 floor = glm::floor(point);
    const IVec2 low = wrap(IVec2(floor));
    const IVec2 high = wrap(IVec2(floor) + 1);
    // Smooth is level at both ends, so slopes meet at cell borders without a crease.
    const float across = Smooth(point.x - floor.x);
    return Lerp(Lerp(CellNoise(low, seed), CellNoise({high.x, low.y}, seed), across),
                Lerp(CellNoise({low.x, high.y}, seed), CellNoise(high, seed), across),
                Smooth(point.y - floor.y));
}

}  // namespace

float CellNoise(IVec2 cell, std::uint32_t seed) {
    // Without the + 1, cell (0, 0) with seed 0 would stay 0 through all the mixing.
    std::uint32_t bits = static_cast<std::uint32_t>(cell.x) * 0x9E3779B1u +
                         static_cast<std::uint32_t>(cell.y) * 0x85EBCA77u + (seed + 1) * 0xC2B2AE3Du;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the largest value gives exactly 1.
    return static_cast<float>(bits >> 8) / 0xFFFFFF;
}

float SmoothNoise(Vec2 point, std::uint32_t seed) {
    return BlendCorners(point, seed, [](IVec2 cell) { return cell; });
}

float TilingFractalNoise(Vec2 point, IVec2 cells, int octaves, std::uint32_t seed) {
    const Vec2 inSquare = glm::fract(point);
    const auto wrap = [&](IVec2 cell) {
        // With 4 cells across, corner 4 takes the value of corner 0, which makes opposite edges
        // match.
        return IVec2{cell.x < cells.x ? cell.x : 0, cell.y < cells.y ? cell.y : 0};
    };
    float sum = 0;
    float total = 0;
    float height = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, height /= 2) {
        sum += height * BlendCorners(inSquare * Vec2(cells), seed + octave, wrap);
        total += height;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the result in 0..1.
    return sum / total;
}

}  // namespace bw
