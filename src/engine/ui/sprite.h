#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"

namespace bw {

/// A picture for the interface: a drawing, made on demand at the size it has on screen, or a texture.
struct Sprite {
    Vec2 size{64};     ///< Its natural size in canvas units.
    float border = 0;  ///< Canvas units at each side that keep their size when it is stretched.
    std::function<Bitmap(IVec2 pixels)> draw;
    TexturePtr texture;  ///< Used when there is no drawing.
};

using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr MakeSprite(TexturePtr texture);

}  // namespace bw
