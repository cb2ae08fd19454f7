#pragma once

#include "engine/render/gl/static_batch.h"
#include "engine/render/gl/texture_stack.h"
#include "engine/render/stage.h"

namespace bw::gl {

/// Keeps a stage's static models sorted into batches.
class StaticBatches {
public:
    /// Call before each frame. Only the batches whose models changed are merged again.
    void Refresh(const Stage& stage, GLint mipmapFilter);

    std::vector<StaticBatch>& all() { return batches_; }

private:
    std::vector<StaticBatch> Sort(const std::vector<Drawable*>& models);

    TextureStack textures_;
    std::vector<StaticBatch> batches_;
    std::uint64_t revision_ = 0;
};

}  // namespace bw::gl
