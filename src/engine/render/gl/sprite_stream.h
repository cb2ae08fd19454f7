#pragma once

#include <deque>

#include "engine/render/gl/surface_painter.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/skinned_model.h"
#include "engine/render/view.h"

namespace bw {
struct Atmosphere;
class Model;
}  // namespace bw

namespace bw::gl {

/// Small see-through things that are put together anew for each view: particles, bullet holes and the
/// spots under characters. Neighbours in the list of surfaces that look alike share a draw call.
class SpriteStream {
public:
    /// What follows is added to the end of `surfaces`, which can be drawn after Upload.
    void Begin(const View& view, std::vector<Surface>& surfaces);
    void AddParticles(const ParticleEmitter& emitter, const Atmosphere& atmosphere);
    void AddModel(const Model& model, bool shadowed);
    void AddBlobShadow(const SkinnedModel& character);
    void Upload();

private:
    /// Draws everything that was added since the last call with `material`.
    void Close(Material material, bool shadowed = false);

    const View* view_ = nullptr;
    std::vector<Surface>* surfaces_ = nullptr;
    PackedMesh packed_;
    std::uint32_t closed_ = 0;
    std::deque<Material> materials_;
    GpuMesh mesh_;
};

}  // namespace bw::gl
