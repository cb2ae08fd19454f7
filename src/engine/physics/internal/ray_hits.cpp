/*
 * Finds where a ray first enters a box, sphere, capsule or mesh, with the surface normal there.
 * RayHitsForm picks the test by kind; the box and round tests treat the ray as endless and are cut
 * to the reach afterwards, while the mesh test casts a segment of just that length.
 */
#include "engine/physics/internal/ray_hits.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/collision_mesh.h"

namespace bw {
namespace {

// Narrows the ray to the stretch between each pair of faces; the last face entered gives the hit.
// From (0, 5, 0) straight down on half sizes of 1, y is entered at 4 and left at 6, so the hit is
// at 4 with normal (0, 1, 0).
std::optional<RayHit> HitBox(const btVector3& half, const btVector3& origin, const btVector3& direction) {
    RayHit entry{-kInfinity};
    double exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces is between them all the way or never, and must not be
        // divided by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const double side = direction[axis] > 0 ? -1 : 1;
        const double nearFace = (side * half[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (nearFace <= entry.distance) continue;
        entry = {nearFace};
        entry.normal[axis] = side;
    }
    // A negative entry means that the ray starts inside or the box lies behind it.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// A sphere about the origin; or an endless cylinder, when both vectors lack their part along its axis.
std::optional<RayHit> HitRound(double radius, const btVector3& origin, const btVector3& direction) {
    const double squared = direction.length2();
    const double approach = -origin.dot(direction);
    const double discriminant = approach * approach - squared * (origin.length2() - radius * radius);
    // This also catches a direction of zero length, as for a ray along a cylinder's axis, before
    // the division by `squared`.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    // The direction may be shorter than 1 once its axis part is removed, hence the division. With
    // radius 1, 5 away and heading for the centre, approach is 5, the discriminant 1 and the
    // distance 4.
    const double distance = (approach - std::sqrt(discriminant)) / squared;
    if (distance < 0) return std::nullopt;
    return RayHit{distance, (origin + direction * distance) / radius};
}

std::optional<RayHit> HitCapsule(const Form& form, const btVector3& origin, const btVector3& direction) {
    const btVector3 cap = ToBullet(form.CapOffset());
    const double half = cap[form.axis];
    btVector3 offset = origin;
    // What is left is the offset from the nearest point of the core segment; shorter than the
    // radius means inside.
    offset[form.axis] -= std::clamp(origin[form.axis], -half, half);
    if (offset.length() < form.radius) return std::nullopt;

    btVector3 across(1, 1, 1);
    across[form.axis] = 0;
    const auto side = HitRound(form.radius, origin * across, direction * across);
    // The cylinder is endless, so its hit counts only between the cap centres. Beyond them the
    // nearer cap sphere decides.
    if (side && std::abs((origin + direction * side->distance)[form.axis]) <= half) return side;

    const auto top = HitRound(form.radius, origin - cap, direction);
    const auto bottom = HitRound(form.radius, origin + cap, direction);
    return !bottom || (top && top->distance < bottom->distance) ? top : bottom;
}

std::optional<RayHit> HitMesh(const Form& form, const btVector3& origin, const btVector3& direction,
                              double reach) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            // Bullet keeps this as the new limit, so only nearer triangles are reported after it
            // and the last normal is the nearest.
            return fraction;
        }
        std::optional<btVector3> normal;
    };
    const btVector3 scale = ToBullet(form.size);
    const btVector3 from = origin / scale;
    const btVector3 to = (origin + direction * reach) / scale;
    Nearest nearest(from, to, btTriangleRaycastCallback::kF_FilterBackfaces);
    form.mesh->shape().performRaycast(&nearest, from, to);
    if (!nearest.normal) return std::nullopt;
    // Scaling leaves the hit fraction as it was, but normals go by the inverse scale: under (2, 1,
    // 1), (1, 1, 0) turns towards (0.5, 1, 0).
    return RayHit{nearest.m_hitFraction * reach, (*nearest.normal / scale).normalized()};
}

}  // namespace

std::optional<RayHit> RayHitsForm(const Form& form, const btVector3& origin, const btVector3& direction,
                                  double reach) {
    if (form.kind == Form::Kind::Mesh) return HitMesh(form, origin, direction, reach);
    const auto hit = form.kind == Form::Kind::Box ? HitBox(ToBullet(form.HalfSize()), origin, direction)
                                                  : HitCapsule(form, origin, direction);
    return hit && hit->distance <= reach ? hit : std::nullopt;
}

}  // namespace bw
