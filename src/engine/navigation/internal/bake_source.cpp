/*
 * Collects the scene's still, solid colliders, settles the box to bake and shifts everything so
 * that the box is centred near zero. When no box is left, it stops before the shift.
 */
#include "engine/navigation/internal/bake_source.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"

namespace bw {
namespace {

void Gather(const Object& object, LayerMask layers, std::vector<BakeSolid>& solids) {
    // This leaves out the whole subtree, whereas a layer that does not match leaves out only the
    // object's own colliders.
    if (!object.active() || object.Get<RigidBody>() || object.Get<Mover>()) return;
    for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
        if (!collider->enabled() || collider->trigger() || !layers.Has(object.layer())) continue;
        solids.push_back(
            {collider->Triangles(), collider->bounds(), collider->form().kind != Form::Kind::Mesh});
    }
    for (const Object* child : object.children()) Gather(*child, layers, solids);
}

}  // namespace

BakeSource::BakeSource(const BakeSettings& given) : settings(given) {
    for (const Object* root : RootObjects()) Gather(*root, settings.layers, solids);
    for (const BakeSolid& solid : solids) bounds.Add(solid.bounds);
    if (bounds.empty()) return;

    bounds.min.y -= 1;  // Level ground needs some depth of cells.
    bounds.max.y += 1;
    if (!settings.bounds.empty()) {
        bounds = {glm::max(bounds.min, settings.bounds.min), glm::min(bounds.max, settings.bounds.max)};
        // The wanted box misses the geometry on at least one axis.
        if (glm::any(glm::greaterThanEqual(bounds.min, bounds.max))) {
            bounds = {};
            return;
        }
    }

    // Whole numbers only: a centre at 1000.4 gives an origin of 1000.
    origin = glm::round(bounds.center());
    bounds = {bounds.min - origin, bounds.max - origin};
    for (BakeSolid& solid : solids) {
        for (Vec3& corner : solid.corners) corner -= origin;
        solid.bounds = {solid.bounds.min - origin, solid.bounds.max - origin};
    }
    // The links belong to the copied settings, so the caller's stay as they were.
    for (NavigationLink& link : settings.links) {
        link.from -= origin;
        link.to -= origin;
    }
}

}  // namespace bw
