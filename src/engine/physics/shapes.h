#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

namespace bw {

class BoxShape final : public Collider {
public:
    explicit BoxShape(Vec3 size = Vec3{1}, Vec3 center = {})
        : Collider({.kind = Form::Kind::Box, .center = center, .size = size}) {}

    Vec3 size() const { return form().size; }
    void SetSize(Vec3 size) { Reshape().size = size; }
};

class SphereShape final : public Collider {
public:
    explicit SphereShape(float radius = 0.5f, Vec3 center = {})
        : Collider({.kind = Form::Kind::Sphere, .center = center, .radius = radius}) {}

    float radius() const { return form().radius; }
    void SetRadius(float radius) { Reshape().radius = radius; }
};

class CapsuleShape final : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// `height` includes both caps.
    explicit CapsuleShape(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y)
        : Collider({.kind = Form::Kind::Capsule,
                    .center = center,
                    .radius = radius,
                    .height = height,
                    .axis = static_cast<int>(axis)}) {}

    float radius() const { return form().radius; }
    void SetRadius(float radius) { Reshape().radius = radius; }
    float height() const { return form().height; }
    void SetHeight(float height) { Reshape().height = height; }
};

/// Prepares triangles for any number of MeshShapes, in any world. Rays hit a triangle a, b, c only from
/// the side that Cross(b - a, c - a) points to. Throws std::invalid_argument unless `indices` lists one
/// or more whole triangles of `positions`.
std::shared_ptr<const CollisionMesh> MakeCollisionMesh(std::vector<Vec3> positions,
                                                       std::vector<std::uint32_t> indices);

/// A hollow surface of triangles. As a trigger, or on a dynamic body, it touches with its convex hull.
class MeshShape final : public Collider {
public:
    explicit MeshShape(std::shared_ptr<const CollisionMesh> mesh)
        : Collider({.kind = Form::Kind::Mesh, .mesh = std::move(mesh)}) {}
};

}  // namespace bw
