#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CollisionMesh;
class RigidBody;
struct Proxy;

/// How a surface grips and bounces.
struct FrictionMaterial {
    /// How the frictions of two surfaces make one. Where they disagree, the later in this list wins.
    enum class Combine { Average, Minimum, Maximum };

    float friction = 0.6f;
    Combine combine = Combine::Average;
    float bounce = 0;  ///< 0..1; the bouncier of two surfaces counts.
};

/// A collider's shape, in its object's axes.
struct Form {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size;         ///< Of a box; of a scaled mesh, its scale.
    float radius = 0;  ///< Of a sphere or capsule.
    float height = 0;  ///< Of a capsule, caps included.
    int axis = 1;      ///< Of a capsule: 0, 1 or 2 for x, y or z.
    std::shared_ptr<const CollisionMesh> mesh;

    /// Round shapes stay round, and take the largest scale across them.
    Form Scaled(Vec3 scale) const;
    /// Half the size of the box around a box, sphere or capsule.
    Vec3 HalfSize() const;
    /// From a capsule's centre to the centre of one cap; zero for a sphere.
    Vec3 CapOffset() const;
};

/// The base of components that carry their object about without a body, such as path agents. Triggers
/// notice the colliders on and below such an object even while it stands still.
class Mover : public Component {
protected:
    /// Call it from OnCreate.
    void ClaimColliders();
};

/// A solid or trigger volume that follows its object's pose and scale, and is part of the nearest body
/// at or above that object. The shapes are in "engine/physics/shapes.h".
///
/// A collider with no body and no Mover above it that has not moved since its first physics step is
/// *fixed*, and *scenery* if it is solid too. Two fixed colliders never notice each other. Scenery is
/// noticed only by a trigger that rides on a dynamic body or has a body on its own object. Any other
/// overlap with a trigger is noticed, unless the layer matrix or an ignore forbids it or both colliders
/// belong to one body, or the layers that either collider meets leave out the other's. Hiding, disabling
/// or destroying a collider sends no exit.
class Collider : public Component {
public:
    /// Read at every contact.
    FrictionMaterial material;

    /// A trigger stops nothing and only sends notices.
    bool trigger() const { return trigger_; }
    Collider& SetTrigger(bool trigger);

    /// The layers whose colliders make contacts and trigger notices with this one, within what the layer
    /// matrix allows. Queries are not affected.
    LayerMask meetsLayers() const { return meetsLayers_; }
    Collider& SetMeetsLayers(LayerMask layers);

    const Form& form() const { return form_; }
    Vec3 center() const { return form_.center; }
    void SetCenter(Vec3 center);

    /// The nearest body at or above its object, or none.
    Ref<RigidBody> body() const;
    /// The box around it in the world, whether it is live or not.
    Bounds bounds() const;
    /// Its surface in the world, three corners to a triangle. Round shapes come out as prisms.
    std::vector<Vec3> Triangles() const;

protected:
    explicit Collider(Form form);

    /// The form, for a setter to change.
    Form& Reshape();

private:
    friend class ColliderIndex;

    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnRearranged() override;

    Form form_;
    bool trigger_ = false;
    LayerMask meetsLayers_ = LayerMask::All();
    bool hasMoved_ = false;
    Proxy* proxy_ = nullptr;  ///< While it is live.
};

}  // namespace bw
