#pragma once

#include <map>

#include "engine/physics/internal/box_tree.h"

namespace bw {

/// The live colliders, by place. Colliders only note their changes here, and Refresh reads them when
/// someone needs the answer; one that does not change costs nothing.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Proxy& proxy);
    /// Its layer, body or role may have changed, or the rules about whom it meets.
    void Refile(const Collider& collider);
    void RefileTree(const Object& top);
    void RefileAll();

    /// Brings every proxy up to date. The visits below rely on it.
    void Refresh();

    void VisitBox(const Bounds& box, Among among, auto&& visit) const {
        scenery_.VisitBox(box, visit);
        if (among == Among::Scenery) return;
        for (const auto& [filing, tree] : others_) tree.VisitBox(box, visit);
    }
    void VisitPath(const Ray& ray, Vec3 halfSize, const float& reach, Among among, auto&& visit) const {
        scenery_.VisitPath(ray, halfSize, reach, visit);
        if (among == Among::Scenery) return;
        for (const auto& [filing, tree] : others_) tree.VisitPath(ray, halfSize, reach, visit);
    }

    /// Offers every two proxies whose rooms may have come to touch since the last call.
    void FindPairs(const std::function<void(Proxy&, Proxy&)>& offer);
    /// Forgets what changed and frees the dead proxies, which no pair may hold any more.
    void EndStep();

private:
    void Update(Proxy& proxy);
    void Classify(Proxy& proxy);
    void Rehouse(Proxy& proxy);

    std::map<std::uint32_t, Proxy> proxies_;
    std::uint32_t lastId_ = 0;
    BoxTree scenery_;
    /// The rest by their layer and the layers they meet, so that a collider need not look for pairs among
    /// those that it or they would refuse: a crowd's large triggers meet few layers.
    std::map<std::pair<int, std::uint32_t>, BoxTree> others_;
    std::vector<Proxy*> queued_;
    std::vector<Proxy*> changed_;
    std::vector<Proxy*> unpaired_;
    std::vector<std::uint32_t> dead_;
};

}  // namespace bw
