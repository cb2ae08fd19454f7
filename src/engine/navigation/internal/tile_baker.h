#pragma once

#include <memory>

#include <DetourAlloc.h>

#include "engine/navigation/internal/bake_source.h"

namespace bw {

/// The side of a tile, in cells.
inline constexpr int kTileCells = 160;

/// A tile in Detour's format; without bytes when nothing in it can be walked on.
struct TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
    int size = 0;
};

/// Bakes the tile in column `place.x` and row `place.y`. Any thread may call it. Throws
/// std::runtime_error when Recast fails.
TileData BakeTile(const BakeSource& source, IVec2 place);

}  // namespace bw
