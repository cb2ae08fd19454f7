/*
 * Checks a triangle list, then hands it to Bullet without copying it and builds the search tree
 * over it.
 */
#include "engine/physics/internal/collision_mesh.h"

#include "engine/physics/shapes.h"

namespace bw {

CollisionMesh::CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
    : positions_(std::move(positions)), indices_(std::move(indices)) {
    // The test for an empty list must come first, since taking the maximum of an empty range is
    // undefined. With four positions, the largest index allowed is 3.
    if (indices_.empty() || indices_.size() % 3 != 0 || std::ranges::max(indices_) >= positions_.size()) {
        throw std::invalid_argument("a collision mesh needs whole triangles of its own positions");
    }
    for (const Vec3& position : positions_) bounds_.Add(position);

    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices_.size() / 3);
    // Bullet keeps these pointers and reads the triangles through them, so they must point into
    // the members, not the constructor's moved-from arguments, and the vectors must not change
    // afterwards.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(positions_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    triangles_.addIndexedMesh(part);
    shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
}

std::shared_ptr<const CollisionMesh> MakeCollisionMesh(std::vector<Vec3> positions,
                                                       std::vector<std::uint32_t> indices) {
    return std::make_shared<const CollisionMesh>(std::move(positions), std::move(indices));
}

}  // namespace bw
