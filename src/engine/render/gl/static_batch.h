#pragma once

#include <functional>
#include <optional>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/model.h"

namespace bw::gl {

/// The static models of one cell of the map that can be drawn in one call. Their vertices stay on the
/// GPU; each pass picks the triangles that it can see and sends only their indices.
class StaticBatch {
public:
    struct Member {
        const Model* model = nullptr;
        std::uint64_t revision = 0;
        int textureLayer = 0;
        Bounds bounds;

        bool operator==(const Member& other) const {
            return revision == other.revision && textureLayer == other.textureLayer;
        }
    };

    Material material;     ///< Colours and texture offsets are in the vertices.
    bool stacked = false;  ///< Its textures are layers of the stack.
    int layer = 0;
    Bounds bounds;
    std::vector<Member> members;  ///< In the order they are drawn.

    /// The vertices are measured from here.
    Vec3 origin() const { return glm::round(bounds.center()); }

    /// The mesh, set to draw the wanted members but for most of their faces that look away from `viewer`:
    /// a point measured from origin() with w = 1, or a direction with w = 0. The members are merged when
    /// this is first called, so what is never seen costs no memory.
    const GpuMesh& Select(const std::function<bool(const Member&)>& wanted, Vec4 viewer);

    /// Takes over the merged mesh of a batch with the same members.
    void Inherit(StaticBatch& older) { merged_ = std::move(older.merged_); }

private:
    /// Triangles of one member that all look the same way, or else the rest of them.
    struct Facing {
        IndexRange range;
        Vec4 plane;  ///< None of them shows to a viewer behind it.
    };
    struct Merged {
        GpuMesh mesh;
        std::vector<std::uint32_t> indices;
        std::vector<std::vector<Facing>> facings;  ///< For each member.
        std::vector<IndexRange> selected;
    };

    void Merge();
    static std::vector<Facing> SortByFacing(PackedMesh& mesh, std::uint32_t firstIndex, Quat rotation);

    std::optional<Merged> merged_;
};

}  // namespace bw::gl
