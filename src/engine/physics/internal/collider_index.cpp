/*
 * Keeps a proxy for each live collider and files it in box trees, from which nearby pairs are
 * found. Changes only put a proxy in a queue; Refresh then reads the new poses, reclassifies and
 * reshapes where needed, and moves a proxy in its tree only when it has left its room or was
 * refiled. Proxies that got a new room wait in `unpaired_` until FindPairs looks around them.
 * Removal only marks a proxy dead, and EndStep frees it, so pointers to it stay valid until then.
 */
#include "engine/physics/internal/collider_index.h"

#include "engine/core/log.h"
#include "engine/physics/internal/body_state.h"

namespace bw {
namespace {

/// How far a collider can move before it looks for new pairs: this, or this share of its largest half size.
/// A large trigger looks through many more colliders each time.
constexpr float kLeeway = 0.5f;
constexpr float kLeewayShare = 0.1f;
/// Rooms stay this much larger than their collider, so that a pair exists before its contact does.
constexpr float kContactReach = 0.03f;
/// Scale changes below this are the rounding of a pose, and not worth a new shape.
constexpr float kScaleTolerance = 1e-4f;

void LeaveBody(Proxy& proxy) {
    if (!proxy.body) return;
    BodyState& state = proxy.body->state();
    std::erase(state.parts, &proxy);
    state.NoteReshaped();
}

// A NaN or an infinity in any of the terms survives the sum, so one test covers them together.
bool IsFinite(const Pose& pose) {
    return std::isfinite(LengthSquared(pose.position) + LengthSquared(pose.scale) + pose.rotation.w);
}

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    // A map's elements keep their address while others come and go, which lets the lists, the
    // trees and the collider hold plain pointers to the proxy.
    Proxy& proxy = proxies_[++lastId_];
    proxy.id = lastId_;
    proxy.collider = &collider;
    collider.proxy_ = &proxy;
    NoteMoved(proxy);
}

void ColliderIndex::Remove(Collider& collider) {
    Proxy& proxy = *std::exchange(collider.proxy_, nullptr);
    // The proxy leaves its tree and body at once, but its memory has to outlast this call: the
    // queues and the contact pairs may still point to it.
    proxy.dead = true;
    if (proxy.leaf) proxy.tree->Remove(proxy);
    LeaveBody(proxy);
    dead_.push_back(proxy.id);
}

void ColliderIndex::NoteMoved(Proxy& proxy) {
    // The flag keeps a proxy that changes several times before the next Refresh from being queued
    // twice.
    if (!std::exchange(proxy.queued, true)) queued_.push_back(&proxy);
}

void ColliderIndex::Refile(const Collider& collider) {
    if (!collider.proxy_) return;
    collider.proxy_->needsRefiling = true;
    NoteMoved(*collider.proxy_);
}

void ColliderIndex::RefileTree(const Object& top) {
    for (const Ref<Collider>& collider : top.GetAllInTree<Collider>()) Refile(*collider);
}

void ColliderIndex::RefileAll() {
    for (const auto& [id, proxy] : proxies_) {
        if (!proxy.dead) Refile(*proxy.collider);
    }
}

void ColliderIndex::Refresh() {
    if (queued_.empty()) return;
    for (Proxy* proxy : queued_) {
        proxy->queued = false;
        if (!proxy->dead) Update(*proxy);
    }
    queued_.clear();
    scenery_.Balance();
    for (auto& [filing, tree] : others_) tree.Balance();
}

void ColliderIndex::Update(Proxy& proxy) {
    Collider& collider = *proxy.collider;
    const Pose& pose = collider.object().pose();
    if (!IsFinite(pose)) {  // One such box would spoil the whole tree.
        Log::WriteOnce(Log::Level::Error, Concat(collider.object().Path(), " has no finite pose"));
        // The proxy keeps its last finite pose and its old room.
        return;
    }
    const bool moved = pose.position != proxy.pose.position || pose.rotation != proxy.pose.rotation;
    // A fixed collider that moves after its first EndStep is refiled once and, as `hasMoved_`
    // stays set, is not classed as fixed again. Moves before that first EndStep are taken as
    // setting up.
    if (moved && proxy.settled && !std::exchange(collider.hasMoved_, true))
        proxy.needsRefiling |= proxy.fixed;
    if (Distance(pose.scale, proxy.pose.scale) > kScaleTolerance)
        proxy.needsRefiling = proxy.needsShape = true;
    if (!moved && !proxy.needsRefiling) return;

    proxy.pose.position = pose.position;
    proxy.pose.rotation = pose.rotation;
    const bool refiled = std::exchange(proxy.needsRefiling, false);
    if (refiled) Classify(proxy);
    proxy.volume.Place(pose.Apply(collider.center()), pose.rotation);
    if (!std::exchange(proxy.changed, true)) changed_.push_back(&proxy);

    Bounds needed = Grown(proxy.volume.bounds(), Vec3{kContactReach});
    // The room also takes in the box moved back by `sweep`, so the stretch between the two places
    // can yield pairs.
    needed.Add(Bounds{needed.min - proxy.sweep, needed.max - proxy.sweep});
    if (!refiled && proxy.room.Contains(needed.min) && proxy.room.Contains(needed.max)) return;
    const Vec3 half = proxy.volume.bounds().size() * 0.5f;
    // With half sizes up to 5 the leeway is 0.5; a largest half size of 20 gives 2. Fixed proxies
    // get none, as they are not expected to move.
    const float leeway = std::max(kLeeway, kLeewayShare * std::max({half.x, half.y, half.z}));
    proxy.room = proxy.fixed ? needed : Grown(needed, Vec3{leeway});
    Rehouse(proxy);
}

void ColliderIndex::Classify(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const Object& object = collider.object();
    // Read before the fields below are overwritten, since the shape is rebuilt when this answer
    // changes.
    const bool wasConvex = proxy.trigger || proxy.dynamic;

    // Must come before `proxy.body` changes: the old body has to drop this part, and a body that
    // stays the same would otherwise list it twice.
    LeaveBody(proxy);
    proxy.body = collider.body();
    proxy.dynamic =
        proxy.body && proxy.body->live() && !proxy.body->kinematic() ? &proxy.body->state() : nullptr;
    if (proxy.body) {
        proxy.body->state().parts.push_back(&proxy);
        proxy.body->state().NoteReshaped();
    }

    proxy.layer = object.layer();
    proxy.meetsLayers = collider.meetsLayers();
    proxy.trigger = collider.trigger();
    proxy.fixed = !proxy.body && !collider.hasMoved_ && !object.GetUpward<Mover>();
    // Besides dynamic parts, a body's collider counts here if it sits on the body's own object;
    // one on a child object of a kinematic body does not look for scenery.
    proxy.noticesScenery = proxy.dynamic || (proxy.body && &proxy.body->object() == &object);
    proxy.refiled = true;
    // Contact pairs compare revisions to learn that their cached Bullet data no longer fits.
    ++proxy.revision;

    const bool convex = proxy.trigger || proxy.dynamic;
    if (std::exchange(proxy.needsShape, false) || convex != wasConvex) {
        proxy.pose.scale = object.scale();
        proxy.volume.Shape(collider.form().Scaled(object.scale()), convex);
    }
}

void ColliderIndex::Rehouse(Proxy& proxy) {
    // `proxy.tree` must still name the old tree here, because the leaf belongs to it.
    if (proxy.leaf) proxy.tree->Remove(proxy);
    proxy.tree = proxy.scenery() ? &scenery_ : &others_[{proxy.layer, proxy.meetsLayers.bits}];
    proxy.tree->Insert(proxy);
    if (!std::exchange(proxy.needsPairs, true)) unpaired_.push_back(&proxy);
}

// Two proxies that both wait in `unpaired_` can be offered twice, once from each side, so the
// receiver has to put up with repeats.
void ColliderIndex::FindPairs(const std::function<void(Proxy&, Proxy&)>& offer) {
    for (Proxy* proxy : unpaired_) {
        proxy->needsPairs = false;
        if (proxy->dead) continue;
        const auto visit = [&](Proxy& other) {
            if (&other != proxy) offer(*proxy, other);
        };
        for (const auto& [filing, tree] : others_) {
            const auto& [layer, meets] = filing;
            // Both sides have to accept the other's layer, so a whole tree is skipped with one
            // test.
            if (LayerMask{meets}.Has(proxy->layer) && proxy->meetsLayers.Has(layer))
                tree.VisitBox(proxy->room, visit);
        }
        if (proxy->noticesScenery) scenery_.VisitBox(proxy->room, visit);
    }
    unpaired_.clear();
}

void ColliderIndex::EndStep() {
    std::erase_if(changed_, [](Proxy* proxy) {
        proxy->settled = true;
        proxy->refiled = false;
        // What a sweep passed through must be tested once more, to be left again.
        proxy->changed = std::exchange(proxy->sweep, {}) != Vec3{} && !proxy->dead;
        return !proxy->changed;
    });
    // The dead have just been dropped from `changed_`; erasing them first would leave that list
    // with dangling pointers.
    for (const std::uint32_t id : dead_) proxies_.erase(id);
    dead_.clear();
}

}  // namespace bw
