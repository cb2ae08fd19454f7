#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace bw {

/// How a surface combines with what lies behind it.
enum class Blend {
    Opaque,
    Cutout,    ///< Opaque, with holes where the opacity is below one half.
    Alpha,     ///< See-through; drawn after the opaque surfaces, farthest first.
    Additive,  ///< Adds its colour times its opacity: flashes, sparks, glows.
};

/// The look of a surface: colour x texture x vertex colour, then light and fog. A plain value, so
/// changing one drawable's material changes no other.
struct Material {
    Color color;
    TexturePtr texture;
    Vec2 uvOffset;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    bool decal = false;  ///< Wins the depth test against a surface it lies on.
    bool fogged = true;

    bool seeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    bool operator==(const Material&) const = default;
};

}  // namespace bw
