#pragma once

#include <optional>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/texture_stack.h"
#include "engine/render/model.h"
#include "engine/render/stage.h"

namespace bw::gl {

/// The static models of one cell of the map that can be drawn in one call.
class StaticBatch {
public:
    /// Indices whose models agree on these two settings. The farthest-reaching runs come first.
    struct Run {
        IndexRange range;
        float drawDistance = 0;
        bool castsShadow = false;
    };

    Material material;     ///< Colours and texture offsets are in the vertices.
    bool stacked = false;  ///< Its textures are layers of the stack.
    int layer = 0;
    Vec3 origin;  ///< The vertices are measured from here.
    Bounds bounds;

    const std::vector<Run>& runs() const { return runs_; }
    /// What is drawn from this far away.
    IndexRange RangeAt(float distance) const;
    /// Merged when it is first asked for, so what is never seen costs no memory.
    const GpuMesh& mesh();

private:
    friend class StaticBatches;

    struct Member {
        const Model* model = nullptr;
        std::uint64_t revision = 0;
        int textureLayer = 0;
        bool operator==(const Member&) const = default;
    };

    void ArrangeRuns();

    std::vector<Member> members_;
    std::vector<Run> runs_;
    std::optional<GpuMesh> mesh_;
};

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
