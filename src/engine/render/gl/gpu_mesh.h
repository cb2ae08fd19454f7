#pragma once

#include <span>

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace bw::gl {

/// A run of a mesh's indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool operator==(const IndexRange&) const = default;
};

/// Triangles in the GPU's layout, being put together.
struct PackedMesh {
    struct Corner {
        Corner(const Vertex& vertex, int textureLayer = 0);

        Vec3 position;
        std::array<std::int8_t, 4> normalAndLayer;
        Vec2 uv;
        Rgba8 color;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;

    /// Adds a copy of `mesh`, moved by `pose`, with the material's colour and texture offset worked in.
    void Append(const Mesh& mesh, const Pose& pose, Color tint, Vec2 uvOffset, int textureLayer = 0);
    /// Adds a rectangle that shows the whole texture; `right` and `up` lead from its centre to its edges.
    void AppendQuad(Vec3 center, Vec3 right, Vec3 up, Color color);

    std::uint32_t indexCount() const { return static_cast<std::uint32_t>(indices.size()); }
};

/// Triangles on the GPU. Attributes: 0 position, 1 normal (x 127) and texture layer, 2 uv, 3 colour,
/// 4 bones, 5 weights.
class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const Mesh& mesh);

    void Upload(const PackedMesh& mesh, GLenum usage);
    void UploadCorners(std::span<const PackedMesh::Corner> corners, GLenum usage);
    /// Sends the given ranges of `indices`, one after another. The corners must be there already.
    void UploadIndices(std::span<const std::uint32_t> indices, std::span<const IndexRange> ranges,
                       GLenum usage);
    void Draw(IndexRange range) const;

    IndexRange all() const { return {0, indexCount_}; }
    /// How many of each vertex's weights a shader must read: 0 (rigid), 1, 2 or 4.
    int influences() const { return influences_; }

private:
    void UploadSkin(std::span<const SkinWeights> skin);

    VertexArray layout_;
    Buffer corners_;
    Buffer indices_;
    Buffer skin_;
    std::uint32_t indexCount_ = 0;
    bool shortIndices_ = false;
    int influences_ = 0;
};

}  // namespace bw::gl
