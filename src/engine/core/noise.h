#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Repeatable noise for textures and terrain. Every value lies in 0..1.
namespace bw {

/// An unrelated value for each point of a grid.
float CellNoise(IVec2 cell, std::uint32_t seed = 0);
/// Smooth hills about one unit wide.
float SmoothNoise(Vec2 point, std::uint32_t seed = 0);
/// Hills, `cells` of them across the unit square, that join up at its edges. Each further octave adds
/// ones half as wide and half as high.
float TilingFractalNoise(Vec2 point, IVec2 cells, int octaves, std::uint32_t seed = 0);

}  // namespace bw
