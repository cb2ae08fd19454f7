/*
 * Makes a sprite of a texture, one canvas unit to each bitmap pixel.
 */
#include "engine/ui/sprite.h"

namespace bw {

SpritePtr MakeSprite(TexturePtr texture) {
    const Vec2 size{texture->bitmap.width, texture->bitmap.height};
    return std::make_shared<const Sprite>(Sprite{.size = size, .texture = std::move(texture)});
}

}  // namespace bw
