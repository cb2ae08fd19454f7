#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace bw {

/// Flat triangles drawn in order over the finished picture, alpha-blended and never culled.
/// Positions are screen pixels from the lower left corner.
struct DrawList {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Rgba8 color;
    };
    /// A run of `corners` that shares a texture.
    struct Batch {
        TexturePtr texture;  ///< None draws plain colour.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::vector<Corner> corners;
    std::vector<Batch> batches;

    void AddTriangle(const TexturePtr& texture, const Corner& a, const Corner& b, const Corner& c) {
        if (batches.empty() || batches.back().texture != texture) {
            batches.push_back({texture, static_cast<std::uint32_t>(corners.size()), 0});
        }
        corners.insert(corners.end(), {a, b, c});
        batches.back().count += 3;
    }
    void Clear() {
        corners.clear();
        batches.clear();
    }
};

}  // namespace bw
