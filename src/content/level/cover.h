#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace bw {

/// A straight cover that stands on its origin and runs along x.
struct CoverShape {
    enum class Height { Half, Full };

    Height height = Height::Half;
    float length = 3.6f;
    float depth = 0.6f;
    std::string_view surface;  ///< The tag that chooses its impacts.

    float metresHigh() const { return height == Height::Half ? 1.1f : 1.95f; }
};

/// A solid cover that the player and soldiers can use from both sides; its look is for the caller to add as
/// further children. Leave 2.5 m of walkable ground on either side, for the vault.
Object& BuildBareCover(const CoverShape& shape);

/// The first two are half covers, the others full ones.
enum class CoverKind { Sandbags, LowWall, HighWall, Crates };

/// A cover with its look.
Object& BuildCover(CoverKind kind, float length = CoverShape{}.length);

}  // namespace bw
