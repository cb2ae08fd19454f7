#pragma once

#include "engine/render/gl/render_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/sprite_stream.h"

namespace bw::gl {

/// Draws what one camera sees: shadows, the opaque surfaces from near to far, the sky where they leave
/// room, and the see-through surfaces from far to near.
class ScenePass {
public:
    explicit ScenePass(Device& device)
        : device_(device), painter_(device), shadowMap_(device, painter_), sky_(device) {}

    /// Call once a frame, before Draw.
    void Prepare(const Stage& stage) { statics_.Refresh(stage, device_.mipmapFilter()); }
    void Draw(const Camera& camera, const Stage& stage, const Canvas& canvas);

private:
    /// A batch or a drawable that is in view.
    struct Sighting {
        const StaticBatch* batch = nullptr;
        const Drawable* drawable = nullptr;
        const GpuMesh* selection = nullptr;  ///< Of a batch.
        float distance = 0;
        bool shadowed = false;

        const Material& material() const { return batch ? batch->material : drawable->material; }
    };

    void Gather(const View& view, const Stage& stage, const std::optional<ShadowArea>& shadows);
    Surface SurfaceOf(const Sighting& sighting);
    void DrawOpaque();
    void DrawSeeThrough(const View& view, const Atmosphere& atmosphere, bool blobShadows);

    Device& device_;
    SurfacePainter painter_;
    ShadowMap shadowMap_;
    SkyPass sky_;
    StaticBatches statics_;
    SpriteStream sprites_;
    std::vector<Sighting> opaque_;
    std::vector<Sighting> seeThrough_;
};

}  // namespace bw::gl
