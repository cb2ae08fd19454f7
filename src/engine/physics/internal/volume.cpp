/*
 * Builds Bullet shapes from scaled forms and answers box, overlap, ray and sweep questions about
 * them. Shape picks the Bullet shape and works out the radii that Overlaps compares before it
 * turns to OverlapsExactly; Place then sets the pose and the world box, so it has to follow Shape.
 * A ball against a form that is not a mesh is settled by plain distance, other pairs by Bullet's
 * closest-point search. Size is part of the form, so poses only turn and move, and distances are
 * the same in local and world axes.
 */
#include "engine/physics/internal/volume.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/collision_mesh.h"
#include "engine/physics/internal/ray_hits.h"

namespace bw {
namespace {

/// How much the edges of boxes and hulls are rounded. More would leave grooves between flush boxes.
constexpr double kEdgeRadius = 0.001;

// A mesh may lie off its own origin, so its real corners are used. They are added one by one
// because a negative size swaps them: -1 to 2 at size -1 becomes -2 to 1.
Bounds LocalBounds(const Form& form) {
    if (form.kind != Form::Kind::Mesh) return {-form.HalfSize(), form.HalfSize()};
    Bounds bounds;
    bounds.Add(form.mesh->bounds().min * form.size);
    bounds.Add(form.mesh->bounds().max * form.size);
    return bounds;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const Form& form) {
    // Bullet wants the distance between the cap centres, not the full height: a cap offset of 0.5
    // with radius 0.5 gives length 1 for a capsule 2 long.
    const double length = 2.0 * Length(form.CapOffset());
    if (length == 0) return std::make_unique<btSphereShape>(form.radius);
    if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(form.radius, length);
    if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(form.radius, length);
    return std::make_unique<btCapsuleShape>(form.radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const Form& form) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& position : form.mesh->positions()) hull->addPoint(ToBullet(position * form.size), false);
    hull->setMargin(kEdgeRadius);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Form& form, bool convex) {
    if (form.kind == Form::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBullet(form.HalfSize()));
        // Bullet takes this margin out of the box, whose outer size stays as given, but adds it
        // around a hull.
        box->setMargin(kEdgeRadius);
        return box;
    }
    if (form.kind != Form::Kind::Mesh) return MakeCapsule(form);
    if (convex) return MakeHull(form);
    // The scaled shape refers to the mesh's own triangle shape, which must outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&form.mesh->shape(), ToBullet(form.size));
}

/// `place` is where `b` stands in the axes of `a`.
bool ConvexOverlap(const btConvexShape& a, const btConvexShape& b, const btTransform& place) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA.setIdentity();
    input.m_transformB = place;
    btPointCollector nearest;
    // Without a solver for the depth, which an overlap does not need, shapes that lie deep in each other
    // leave the search without a result.
    btGjkPairDetector(&a, &b, &simplex, nullptr).getClosestPoints(input, nearest, nullptr);
    // The input sets no distance limit, so shapes that are far apart still give a result, and a
    // missing one can count as overlap.
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

/// A sphere, or a capsule as short as one.
bool IsBall(const Form& form) {
    return form.kind == Form::Kind::Sphere ||
           (form.kind == Form::Kind::Capsule && form.CapOffset() == Vec3{});
}

bool MeshOverlap(const btConcaveShape& mesh, const btConvexShape& convex, const btTransform& place) {
    struct Search final : btTriangleCallback {
        Search(const btConvexShape& convex, const btTransform& place) : convex(convex), place(place) {}
        void processTriangle(btVector3* corners, int, int) override {
            if (found) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle and report a touch across a gap.
            triangle.setMargin(0);
            found = ConvexOverlap(triangle, convex, place);
        }
        const btConvexShape& convex;
        const btTransform& place;
        bool found = false;
    } search(convex, place);
    btVector3 low, high;
    convex.getAabb(place, low, high);
    mesh.processAllTriangles(&search, low, high);
    return search.found;
}

}  // namespace

Bounds BoundsOf(const Form& form, Vec3 center, Quat rotation) {
    if (form.kind == Form::Kind::Sphere) return {center - form.radius, center + form.radius};
    if (form.kind == Form::Kind::Capsule) {
        const Vec3 half = glm::abs(rotation * form.CapOffset()) + form.radius;
        return {center - half, center + half};
    }
    const Bounds local = LocalBounds(form);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Absolute axes add up the farthest reach of the turned box: half size (1, 2, 3) after a
    // quarter turn about z becomes (2, 1, 3).
    const Vec3 half =
        glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * local.size() * 0.5f;
    const Vec3 middle = center + axes * local.center();
    return {middle - half, middle + half};
}

Volume::Volume(const Form& form, Vec3 center, Quat rotation) {
    Shape(form.Scaled(Vec3{1}), true);
    Place(center, rotation);
}

void Volume::Shape(const Form& form, bool convex) {
    shape_ = MakeShape(form, convex);
    form_ = form;
    const Bounds local = LocalBounds(form);
    const bool round = form.kind == Form::Kind::Sphere || form.kind == Form::Kind::Capsule;
    thickness_ = std::min({local.size().x, local.size().y, local.size().z}) / 2;
    // A mesh can surround a volume without touching it, so close centres prove nothing. Minus
    // infinity keeps the sum in Overlaps below zero, whatever the other radius is.
    innerRadius_ = form.kind == Form::Kind::Mesh ? -kInfinity : thickness_;
    // The farther side counts on each axis, as a mesh may be off centre: -1 to 3 counts as 3.
    outerRadius_ = round ? Length(form.CapOffset()) + form.radius : Length(glm::max(-local.min, local.max));
}

void Volume::Place(Vec3 center, Quat rotation) {
    center_ = center;
    rotation_ = rotation;
    bounds_ = BoundsOf(form_, center, rotation);
}

float Volume::DistanceTo(Vec3 point) const {
    const Vec3 local = Inverse(rotation_) * (point - center_);
    // The core is what remains without the radius. For a capsule with cap offset (0, 1, 0) and
    // radius 0.5, the local point (3, 5, 0) clamps to (0, 1, 0), which is 5 away, and the result
    // is 4.5.
    const Vec3 core = form_.kind == Form::Kind::Box ? form_.HalfSize() : form_.CapOffset();
    return std::max(0.0f, Distance(local, glm::clamp(local, -core, core)) - form_.radius);
}

bool Volume::OverlapsExactly(const Volume& other) const {
    if (IsBall(other.form_) && form_.kind != Form::Kind::Mesh) {
        return DistanceTo(other.center_) <= other.form_.radius;
    }
    if (IsBall(form_) && other.form_.kind != Form::Kind::Mesh) {
        return other.DistanceTo(center_) <= form_.radius;
    }
    // Puts the mesh on this side. Two meshes would hand the question back and forth without end,
    // hence the rule that one must be convex.
    if (!other.shape_->isConvex()) return other.OverlapsExactly(*this);

    const auto& convex = static_cast<const btConvexShape&>(*other.shape_);
    const btTransform place = transform().inverseTimes(other.transform());
    return shape_->isConvex() ? ConvexOverlap(static_cast<const btConvexShape&>(*shape_), convex, place)
                              : MeshOverlap(static_cast<const btConcaveShape&>(*shape_), convex, place);
}

std::optional<Impact> Volume::MeetRay(const Ray& ray, float reach) const {
    const btTransform place = transform();
    const btVector3 origin = ToBullet(ray.origin);
    const btVector3 direction = ToBullet(ray.direction).normalized();
    // A vector times the basis is turned by its inverse, which brings the direction into local
    // axes.
    const auto hit = RayHitsForm(form_, place.invXform(origin), direction * place.getBasis(), reach);
    if (!hit) return std::nullopt;
    return Impact{static_cast<float>(hit->distance), FromBullet(origin + direction * hit->distance),
                  FromBullet(place.getBasis() * hit->normal)};
}

std::optional<Impact> Volume::Sweep(Vec3 motion, const Volume& target) const {
    const btTransform from = transform();
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(motion));
    btCollisionObject holder;
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(shape_.get()), from, to, &holder,
                                        target.shape_.get(), target.transform(), hit, 0);
    // The overlap test, which rules out a start inside the target, is only paid for after a hit.
    if (!hit.hasHit() || Overlaps(target)) return std::nullopt;
    return Impact{static_cast<float>(hit.m_closestHitFraction) * Length(motion),
                  FromBullet(hit.m_hitPointWorld), FromBullet(hit.m_hitNormalWorld)};
}

}  // namespace bw
