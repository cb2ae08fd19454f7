/*
 * Keeps tiling textures in the layers of one GPU array and reuses the layers of textures that have
 * died. LayerOf only assigns a slot; the pixels travel when Refresh runs, so Refresh must follow
 * it before the layer is drawn. The revision last sent, kept beside each slot, links the two.
 */
#include "engine/render/gl/texture_stack.h"

namespace bw::gl {
namespace {

/// A vertex names its layer in a signed byte.
constexpr size_t kMaxLayers = 127;

bool Fits(const Texture& texture) {
    return texture.repeats && texture.mipmaps && texture.bitmap.width == TextureStack::kSize &&
           texture.bitmap.height == TextureStack::kSize;
}

}  // namespace

std::optional<int> TextureStack::LayerOf(const TexturePtr& texture) {
    if (!texture) return 0;
    if (!Fits(*texture)) return std::nullopt;
    auto place =
        std::ranges::find_if(layers_, [&](const Layer& layer) { return layer.source.lock() == texture; });
    if (place == layers_.end()) {
        // A dead texture's slot is taken before the list grows, since growing means sending every
        // layer again.
        place = std::ranges::find_if(layers_, [](const Layer& layer) { return layer.source.expired(); });
        if (place == layers_.end()) {
            if (layers_.size() == kMaxLayers) return std::nullopt;
            place = layers_.emplace(place);
        }
        *place = {texture};
    }
    return static_cast<int>(place - layers_.begin()) + 1;
}

void TextureStack::Refresh(GLint filter) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, image_);
    // The extra one is the white layer: three textures need four layers.
    bool changed = allocated_ != layers_.size() + 1;
    if (changed) {
        allocated_ = layers_.size() + 1;
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, static_cast<GLsizei>(allocated_), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        Send(0, Bitmap(kSize, kSize, kWhite));
        // The new storage has undefined contents, so forgetting the revisions makes the loop below
        // send each live texture anew.
        for (Layer& layer : layers_) layer.sentRevision.reset();
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const TexturePtr texture = layers_[i].source.lock();
        // Send reads kSize x kSize pixels whatever the bitmap's size, hence the second test of
        // Fits.
        if (!texture || !Fits(*texture) || layers_[i].sentRevision == texture->revision) continue;
        Send(static_cast<int>(i) + 1, texture->bitmap);
        layers_[i].sentRevision = texture->revision;
        changed = true;
    }
    if (changed) glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    if (std::exchange(filter_, filter) != filter) SetSampling(GL_TEXTURE_2D_ARRAY, filter, GL_REPEAT);
}

void TextureStack::Send(int layer, const Bitmap& bitmap) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace bw::gl
