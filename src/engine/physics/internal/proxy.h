#pragma once

#include "engine/physics/internal/volume.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

struct btDbvtNode;

namespace bw {

class BoxTree;

inline bool Touch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}
inline Bounds Grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

/// A collider as physics last read it, for one spell of being live. The fields that every pair reads at
/// every step come first.
struct Proxy {
    bool dead = false;     ///< The spell is over, and `collider` may be gone.
    bool changed = false;  ///< It moved or was refiled since the triggers were last tested.
    bool refiled = false;  ///< Something other than its pose changed since then.
    bool hearsStay = true;
    std::uint32_t hearsStayAsOf = 0;  ///< The step for which `hearsStay` was worked out.
    Bounds room;  ///< Its box in the index, which it can move in without looking for new pairs.
    Vec3 sweep;   ///< How far a fast body carried it in this step.
    Volume volume;

    Collider* collider = nullptr;
    std::uint32_t id = 0;        ///< Rises with each proxy made.
    std::uint32_t revision = 0;  ///< Rises each time it is refiled.
    int layer = 0;
    LayerMask meetsLayers = LayerMask::All();
    bool trigger = false;
    bool fixed = false;
    bool noticesScenery = false;
    Ref<RigidBody> body;
    BodyState* dynamic = nullptr;  ///< The state of `body`, if that is dynamic.
    Pose pose;                     ///< Its object's.

    // The index's own notes.
    bool queued = false;
    bool needsRefiling = true;
    bool needsShape = true;
    bool needsPairs = false;
    bool settled = false;
    BoxTree* tree = nullptr;  ///< The one that holds `leaf`.
    btDbvtNode* leaf = nullptr;

    bool scenery() const { return fixed && !trigger; }
    bool IsAmong(LayerMask layers, Among among) const {
        return layers.Has(layer) && (among == Among::All || !trigger);
    }
};

/// The same for a pair whichever way round it is given.
inline std::uint64_t PairKey(const Proxy& a, const Proxy& b) {
    return std::uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id);
}

/// Sends a notice to the collider's object, and to its body's if that is another.
void NotifyOwners(const Proxy& proxy, auto&& hook) {
    const Object& own = proxy.collider->object();
    const Object& whole = proxy.body ? proxy.body->object() : own;
    own.Notify(hook);
    if (&whole != &own) whole.Notify(hook);
}

}  // namespace bw
