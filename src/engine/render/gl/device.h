#pragma once

#include <unordered_map>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace bw::gl {

/// What the passes share: the GPU's copies of meshes and textures, and this frame's settings and tally.
class Device {
public:
    Quality::Settings quality;
    FrameStats stats;

    /// Reads the quality level, and frees the copies of whatever has died.
    void BeginFrame();
    void EndFrame();

    /// Valid for this frame.
    const GpuMesh& Upload(const MeshPtr& mesh);
    /// Binds the texture to unit 0; plain white for none.
    void Bind(const TexturePtr& texture);
    GLint mipmapFilter() const {
        return quality.smoothMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    }

    void Draw(const GpuMesh& mesh, IndexRange range);
    /// Draws from the bound vertex array.
    void DrawCorners(GLenum primitive, int first, int count);

private:
    struct HeldMesh {
        std::weak_ptr<const Mesh> source;
        GpuMesh copy;
    };
    struct HeldTexture {
        std::weak_ptr<const Texture> source;
        Image copy;
        int revision = 0;
        GLint filter = 0;
    };

    std::unordered_map<const Mesh*, HeldMesh> meshes_;
    std::unordered_map<const Texture*, HeldTexture> textures_;
    TexturePtr white_ = std::make_shared<Texture>(Texture{.bitmap = {1, 1, kWhite}, .mipmaps = false});
};

}  // namespace bw::gl
