#pragma once

#include <memory>

#include "engine/core/bitmap.h"

namespace bw {

/// A picture that can be drawn. Texture coordinate (0, 0) is the bitmap's top left corner.
struct Texture {
    Bitmap bitmap;
    bool repeats = true;  ///< Otherwise the edge pixels continue.
    bool mipmaps = true;
    int revision = 0;  ///< Raise it after changing the bitmap, and the next frame shows the change.
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace bw
