#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/proxy.h"

namespace bw {

/// Finds proxies by their `room`. Visitors must not change the tree.
class BoxTree {
public:
    void Insert(Proxy& proxy) {
        proxy.leaf =
            tree_.insert(btDbvtVolume::FromMM(ToBullet(proxy.room.min), ToBullet(proxy.room.max)), &proxy);
        ++insertions_;
    }
    void Remove(Proxy& proxy) { tree_.remove(std::exchange(proxy.leaf, nullptr)); }

    /// Rebuilds the tree once insertions may have made it lopsided, as rows of boxes do. Bullet's
    /// incremental balancing is no use here: it orders nodes by address.
    void Balance() {
        constexpr int kPatience = 64, kExhaustiveBelow = 4;
        if (insertions_ < kPatience + 4 * balancedSize_ && tree_.m_leaves < kPatience + 2 * balancedSize_)
            return;
        tree_.optimizeTopDown(kExhaustiveBelow);
        insertions_ = 0;
        balancedSize_ = tree_.m_leaves;
    }

    void VisitBox(const Bounds& box, auto&& visit) const {
        const auto wanted = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
        Walk(
            tree_.m_root, [&](const btDbvtVolume& node) { return Intersect(node, wanted); }, visit);
    }

    /// What a box of `halfSize` may meet along the ray. The visitor may shorten `reach`.
    void VisitPath(const Ray& ray, Vec3 halfSize, const float& reach, auto&& visit) const {
        constexpr float kRoundingSlack = 0.001f;
        const btVector3 origin = ToBullet(ray.origin);
        const btVector3 half = ToBullet(halfSize + kRoundingSlack);
        btVector3 inverse(0, 0, 0);
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / ray.direction[axis];
        }
        const auto crosses = [&](const btDbvtVolume& node) {
            const btVector3 low = (node.Mins() - half - origin) * inverse;
            const btVector3 high = (node.Maxs() + half - origin) * inverse;
            double entry = 0, exit = reach;
            for (int axis = 0; axis < 3; ++axis) {
                entry = std::max(entry, std::min(low[axis], high[axis]));
                exit = std::min(exit, std::max(low[axis], high[axis]));
            }
            return entry <= exit;
        };
        Walk(tree_.m_root, crosses, visit);
    }

private:
    static void Walk(const btDbvtNode* node, const auto& enters, auto& visit) {
        if (!node || !enters(node->volume)) return;
        if (node->isleaf()) {
            visit(*static_cast<Proxy*>(node->data));
            return;
        }
        Walk(node->childs[0], enters, visit);
        Walk(node->childs[1], enters, visit);
    }

    btDbvt tree_;
    int insertions_ = 0;
    int balancedSize_ = 0;
};

}  // namespace bw
