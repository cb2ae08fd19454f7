#pragma once

#include <memory>
#include <optional>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_math.h"

namespace bw {

/// Where a ray or a swept volume first meets a volume.
struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// The box around a scaled form whose centre stands at `center`.
Bounds BoundsOf(const Form& form, Vec3 center, Quat rotation);

/// A scaled form at a place in the world, and the exact tests on it.
class Volume {
public:
    Volume() = default;
    Volume(const Form& form, Vec3 center, Quat rotation = {});

    /// With `convex`, a mesh touches with its hull. Call Place afterwards.
    void Shape(const Form& form, bool convex);
    void Place(Vec3 center, Quat rotation);

    const Form& form() const { return form_; }
    Vec3 center() const { return center_; }
    const Bounds& bounds() const { return bounds_; }
    /// Half its size where it is thinnest.
    float thickness() const { return thickness_; }
    const btCollisionShape& shape() const { return *shape_; }

    /// One of the two must be convex.
    bool Overlaps(const Volume& other) const {
        const float squared = LengthSquared(center_ - other.center_);
        const float apart = outerRadius_ + other.outerRadius_;
        const float within = innerRadius_ + other.innerRadius_;
        if (squared > apart * apart) return false;
        return (within > 0 && squared <= within * within) || OverlapsExactly(other);
    }
    /// Nothing for a ray that starts inside. The direction must be of unit length.
    std::optional<Impact> MeetRay(const Ray& ray, float reach) const;
    /// Moves this volume, which must be convex, by `motion`. Nothing when it starts in `target`.
    std::optional<Impact> Sweep(Vec3 motion, const Volume& target) const;

private:
    btTransform transform() const { return ToBullet(center_, rotation_); }
    bool OverlapsExactly(const Volume& other) const;
    /// 0 inside. Not for meshes.
    float DistanceTo(Vec3 point) const;

    Vec3 center_;
    float outerRadius_ = 0;
    float innerRadius_ = 0;
    Quat rotation_;
    Bounds bounds_;
    float thickness_ = 0;
    Form form_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace bw
