/*
 * Works out collider shapes in the world and keeps the simulation's index up to date. Form::Scaled
 * applies the object's scale, and bounds and Triangles build on it from the object's pose, so they
 * work for a collider that is not live. The setters and OnMoved report to the index only while
 * proxy_ is set.
 */
#include "engine/physics/collider.h"

#include <span>

#include "engine/physics/contact.h"
#include "engine/physics/internal/collision_mesh.h"
#include "engine/physics/internal/simulation.h"

namespace bw {
namespace {

/// Nothing is thinner than this, so that a scale of zero does no harm.
constexpr float kLeastSize = 0.004f;

/// The triangles of a prism along `axis`, whose outline is given in shares of its half size.
std::vector<Vec3> Prism(Vec3 half, int axis, std::span<const Vec2> outline) {
    // `end` picks the prism's end. The outline lies on the next two axes in cyclic order, which
    // gives the same winding for any `axis`; the modulo joins the last side to the first.
    const auto corner = [&](size_t index, float end) {
        Vec3 point;
        point[axis] = end;
        point[(axis + 1) % 3] = outline[index % outline.size()].x;
        point[(axis + 2) % 3] = outline[index % outline.size()].y;
        return point * half;
    };
    std::vector<Vec3> corners;
    for (size_t i = 0; i < outline.size(); ++i) {
        corners.insert(corners.end(), {corner(i, -1), corner(i + 1, -1), corner(i + 1, 1),  //
                                       corner(i, -1), corner(i + 1, 1), corner(i, 1)});
        // The ends are fans around corner 0; at the first and last step a triangle would use that
        // corner twice. Eight sides make 16 + 12 = 28 triangles.
        if (i == 0 || i + 1 == outline.size()) continue;
        corners.insert(corners.end(), {corner(0, 1), corner(i, 1), corner(i + 1, 1),  //
                                       corner(0, -1), corner(i + 1, -1), corner(i, -1)});
    }
    return corners;
}

std::vector<Vec3> LocalTriangles(const Form& form) {
    // The tangent of 22.5 degrees, so the octagon's sides touch the unit circle and the prism
    // encloses the round shape.
    constexpr float kEdge = 0.41421356f;
    static const Vec2 kSquare[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    static const Vec2 kOctagon[] = {{1, kEdge},   {kEdge, 1},   {-kEdge, 1}, {-1, kEdge},
                                    {-1, -kEdge}, {-kEdge, -1}, {kEdge, -1}, {1, -kEdge}};
    if (form.kind == Form::Kind::Box) return Prism(form.HalfSize(), 1, kSquare);
    if (form.kind != Form::Kind::Mesh) return Prism(form.HalfSize(), form.axis, kOctagon);

    std::vector<Vec3> corners;
    for (const std::uint32_t index : form.mesh->indices())
        corners.push_back(form.mesh->positions()[index] * form.size);
    const bool mirrored = form.size.x * form.size.y * form.size.z < 0;
    // A mirrored scale turns the triangles inside out. Reversing the list turns them back: a b c,
    // d e f becomes f e d, c b a.
    if (mirrored) std::ranges::reverse(corners);
    return corners;
}

}  // namespace

Form Form::Scaled(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    Form scaled = *this;
    // Keeps the sign, so a mirrored object mirrors the offset, while sizes use `stretch`.
    scaled.center *= scale;
    switch (kind) {
        case Kind::Box: scaled.size = glm::max(glm::abs(size) * stretch, kLeastSize); break;
        case Kind::Sphere:
            scaled.radius = std::max(radius * std::max({stretch.x, stretch.y, stretch.z}), kLeastSize / 2);
            break;
        case Kind::Capsule:
            // Radius 0.5 and height 2 at scale (3, 1, 1) along y give radius 1.5 and height 2;
            // CapOffset is then 0, which leaves a sphere.
            scaled.radius =
                std::max(radius * std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]), kLeastSize / 2);
            scaled.height = height * stretch[axis];
            break;
        case Kind::Mesh:
            // The sign returns after the floor is applied, and LocalTriangles needs it to notice
            // mirroring.
            scaled.size = glm::max(stretch, kLeastSize) * Vec3{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
            break;
    }
    return scaled;
}

Vec3 Form::HalfSize() const {
    return kind == Kind::Box ? size * 0.5f : CapOffset() + radius;
}

Vec3 Form::CapOffset() const {
    Vec3 offset;
    offset[axis] = std::max(0.0f, height / 2 - radius);
    return offset;
}

void Mover::ClaimColliders() {
    Use<Simulation>().index.RefileTree(object());
}

Object& Contact::otherObject() const {
    const Ref<RigidBody> body = other.body();
    return body ? body->object() : other.object();
}

Collider::Collider(Form form) : form_(std::move(form)) {
    // form_ is checked because `form` has been moved from.
    if (form_.kind == Form::Kind::Mesh && !form_.mesh)
        throw std::invalid_argument("a mesh shape needs a mesh");
    SetStepOrder(kEngineStepOrder);
}

Collider& Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) OnRearranged();
    return *this;
}

Collider& Collider::SetMeetsLayers(LayerMask layers) {
    if (std::exchange(meetsLayers_, layers) != layers) OnRearranged();
    return *this;
}

void Collider::SetCenter(Vec3 center) {
    if (std::exchange(form_.center, center) != center) OnRearranged();
}

Form& Collider::Reshape() {
    // The caller writes to the form after this returns, so a flag marks the shape for remaking.
    if (proxy_) proxy_->needsShape = true;
    OnRearranged();
    return form_;
}

Ref<RigidBody> Collider::body() const {
    return object().GetUpward<RigidBody>();
}

Bounds Collider::bounds() const {
    const Pose& pose = object().pose();
    return BoundsOf(form_.Scaled(pose.scale), pose.Apply(form_.center), pose.rotation);
}

std::vector<Vec3> Collider::Triangles() const {
    const Pose& pose = object().pose();
    std::vector<Vec3> corners = LocalTriangles(form_.Scaled(pose.scale));
    // The triangles are built around the form's centre, so that is added after turning them.
    for (Vec3& corner : corners) corner = pose.Apply(form_.center) + pose.rotation * corner;
    return corners;
}

void Collider::OnCreate() {
    WatchObject();
}

void Collider::OnEnabled() {
    Use<Simulation>().index.Add(*this);
}

void Collider::OnDisabled() {
    Use<Simulation>().index.Remove(*this);
}

void Collider::OnMoved() {
    if (proxy_) Use<Simulation>().index.NoteMoved(*proxy_);
}

void Collider::OnRearranged() {
    if (proxy_) Use<Simulation>().index.Refile(*this);
}

}  // namespace bw
