/*
 * Bundles triangle data with the Bullet shape that reads it in place, so that both live equally
 * long.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/geometry.h"

namespace bw {

/// Triangles with their search tree.
class CollisionMesh {
public:
    CollisionMesh(std::vector<Vec3> positions, std::vector<std::uint32_t> indices);

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    btBvhTriangleMeshShape& shape() const { return *shape_; }

private:
    // The order of the members matters: the shape refers to `triangles_`, which points into the
    // two vectors. Members are destroyed in reverse, so the shape goes before what it reads.
    std::vector<Vec3> positions_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    btTriangleIndexVertexArray triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace bw
