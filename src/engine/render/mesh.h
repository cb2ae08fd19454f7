#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace bw {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    Rgba8 color;  ///< Multiplies the material; occlusion is baked in here.
};

/// The bones that carry a vertex. The weights add up to 255.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

/// Triangles in memory. The front of triangle (a, b, c) is the side that Cross(b - a, c - a) points
/// to: seen from there its corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;  ///< One per vertex, or empty for a rigid mesh.

    Bounds ComputeBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
        return bounds;
    }
};

/// Meshes are shared and never change once shared.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace bw
