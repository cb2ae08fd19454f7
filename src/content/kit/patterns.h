#pragma once

#include "engine/render/texture.h"

namespace bw {

/// The tiling textures of scenery. They carry the grain, and the vertices carry the colour.
enum class Pattern {
    Plain,
    Brick,
    Masonry,
    Plaster,
    RoofTile,
    Slate,
    Cobble,
    Paving,
    Asphalt,
    Grass,
    Dirt,
    Planks,  ///< Upright on a wall, along z on a floor.
    Concrete,
    Metal,
    Corrugated,
    Cloth,
    Foliage,
    Gravel,
    Slabs,   ///< Of poured concrete.
    Plates,  ///< Riveted steel.
    Glazing,
    Waves,
};

struct PatternTexture {
    TexturePtr texture;  ///< None for Plain. v runs upward on a wall.
    float metres = 1;    ///< What one repeat covers.
    Color mean;          ///< Divide a paint by this, and the surface has that colour on average.
};

/// Painted on first use.
const PatternTexture& TextureOf(Pattern pattern);

}  // namespace bw
