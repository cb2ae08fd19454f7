#pragma once

#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace bw::gl {

/// The tiling textures of static models as the layers of one array, so that brick, tile and grass can
/// share a draw call. Layer 0 is plain white.
class TextureStack {
public:
    /// The side of a texture that fits.
    static constexpr int kSize = 256;

    /// The texture's layer (0 for none), which stays its own while it lives; empty when it does not fit.
    std::optional<int> LayerOf(const TexturePtr& texture);
    /// Sends what changed to the GPU, and leaves the array bound to unit 0.
    void Refresh(GLint filter);

private:
    struct Layer {
        std::weak_ptr<const Texture> source;
        std::optional<int> sentRevision;
    };

    void Send(int layer, const Bitmap& bitmap);

    std::vector<Layer> layers_;  ///< From layer 1 on.
    Image image_;
    size_t allocated_ = 0;
    GLint filter_ = 0;
};

}  // namespace bw::gl
