#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The chain of objective points.
class PointsCollection final : public Component {
public:
    static inline Ref<bw::Object> Object;  ///< The current point.
};

/// A point of the chain.
class PointCollision final : public Component {
public:
    static inline Ref<PointCollision> Instance;
    static inline Ref<Object> NextObj;

    /// Shows `NextObj`, if there is one, and makes it the current point.
    static void OpenNextPoint() {
        if (!NextObj) return;
        NextObj->SetActive(true);
        PointsCollection::Object = NextObj;
    }

    void MainFunctionality(Object& /*col*/) {}
    void BulletHitObjective() {}
};

}  // namespace bw
