/*
 * Packs vertices into small corners and puts them on the GPU to be drawn. PackedMesh gathers posed
 * meshes and quads into one list of corners and indices; GpuMesh sends such a list, or a single
 * mesh with its skin, and draws ranges of it. UploadCorners must come before UploadIndices,
 * because the number of corners decides whether indices take 16 or 32 bits, and Draw relies on the
 * same choice.
 */
#include "engine/render/gl/gpu_mesh.h"

namespace bw::gl {
namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

std::int8_t PackUnit(float value) {
    return static_cast<std::int8_t>(Clamp(value, -1, 1) * 127);
}

}  // namespace

PackedMesh::Corner::Corner(const Vertex& vertex, int textureLayer)
    : position(vertex.position),
      normalAndLayer{PackUnit(vertex.normal.x), PackUnit(vertex.normal.y), PackUnit(vertex.normal.z),
                     static_cast<std::int8_t>(textureLayer)},
      uv(vertex.uv),
      color(vertex.color) {}

void PackedMesh::Append(const Mesh& mesh, const Pose& pose, Color tint, Vec2 uvOffset, int textureLayer) {
    // A mesh's indices count from its own first vertex, so they move up by the corners already
    // here: after 24 corners, index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(corners.size());
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // Normals take the inverse of the scale, or they would lean off an unevenly stretched surface.
    const Vec3 normalScale = Normalized(pose.Unscale(Vec3{1}));
    for (const Vertex& vertex : mesh.vertices) {
        corners.emplace_back(
            Vertex{.position = pose.position + axes * (pose.scale * vertex.position),
                   .normal = Normalized(axes * (normalScale * vertex.normal)),
                   .uv = vertex.uv + uvOffset,
                   .color = tint == kWhite ? vertex.color : Rgba8(vertex.color.ToColor() * tint)},
            textureLayer);
    }
    const size_t firstIndex = indices.size();
    for (const std::uint32_t index : mesh.indices) indices.push_back(base + index);
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    // An odd number of negative scales turns triangles inside out; reading the new indices
    // backwards, 0 1 2 as 2 1 0, turns them back.
    if (mirrored) std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), indices.end());
}

void PackedMesh::AppendQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    const auto base = static_cast<std::uint32_t>(corners.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // `right` and `up` reach from the centre to the edges, so the quad is twice as long each
        // way; v is 0 at the top.
        corners.emplace_back(Vertex{center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), kUp, uv, color});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

GpuMesh::GpuMesh(const Mesh& mesh) {
    Upload({{mesh.vertices.begin(), mesh.vertices.end()}, mesh.indices}, GL_STATIC_DRAW);
    if (!mesh.skin.empty() && mesh.skin.size() == mesh.vertices.size()) UploadSkin(mesh.skin);
}

void GpuMesh::Upload(const PackedMesh& mesh, GLenum usage) {
    UploadCorners(mesh.corners, usage);
    UploadIndices(mesh.indices, std::array{IndexRange{0, mesh.indexCount()}}, usage);
}

void GpuMesh::UploadCorners(std::span<const PackedMesh::Corner> corners, GLenum usage) {
    using Corner = PackedMesh::Corner;
    // At most 65534 corners, so the highest 16-bit index is 65533.
    shortIndices_ = corners.size() < 0xFFFF;
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, corners_, corners, usage);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    // Not normalized, so that the layer arrives as a whole number; the normal arrives about 127
    // long.
    SetAttribute(1, 4, GL_BYTE, false, sizeof(Corner), offsetof(Corner, normalAndLayer));
    SetAttribute(2, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
}

// Joins the ranges without gaps: {6, 3} and {30, 6} become 9 indices, the second range starting at
// 3. Draw's ranges count in the joined list.
void GpuMesh::UploadIndices(std::span<const std::uint32_t> indices, std::span<const IndexRange> ranges,
                            GLenum usage) {
    indexCount_ = 0;
    for (const IndexRange& range : ranges) indexCount_ += range.count;
    const auto send = [&]<class Index>(std::vector<Index> joined) {
        auto next = joined.begin();
        for (const IndexRange& range : ranges)
            next = std::copy_n(indices.begin() + range.first, range.count, next);
        Fill<Index>(GL_ELEMENT_ARRAY_BUFFER, indices_, joined, usage);
    };
    // The index buffer's binding belongs to the vertex array, so this one must be bound first.
    glBindVertexArray(layout_);
    shortIndices_ ? send(std::vector<std::uint16_t>(indexCount_))
                  : send(std::vector<std::uint32_t>(indexCount_));
}

void GpuMesh::UploadSkin(std::span<const SkinWeights> skin) {
    Fill(GL_ARRAY_BUFFER, skin_, skin, GL_STATIC_DRAW);
    // Relies on Upload having left layout_ bound.
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(SkinWeights), offsetof(SkinWeights, bones));
    SetAttribute(5, 4, GL_UNSIGNED_BYTE, true, sizeof(SkinWeights), offsetof(SkinWeights, weights));
    for (const SkinWeights& vertex : skin) {
        // Goes by the last slot in use: weights 200, 55, 0, 0 need 2, and anything in the third or
        // fourth needs 4. The mesh keeps the highest.
        const int used = vertex.weights[2] || vertex.weights[3] ? 4 : vertex.weights[1] ? 2 : 1;
        influences_ = std::max(influences_, used);
    }
}

void GpuMesh::Draw(IndexRange range) const {
    // In bytes: a range from index 6 begins at 12 or 24.
    const size_t offset = size_t{range.first} * (shortIndices_ ? 2 : 4);
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count),
                   shortIndices_ ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's offset
}

}  // namespace bw::gl
