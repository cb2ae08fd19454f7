#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A bullet hole, the first child of a pooled holder. It fades away some time after it was placed.
class FadeOutDecals final : public Component {
public:
    float markDuration = 10;
    Ref<Object> parentObjTransform;  ///< The holder.
    Ref<Object> myTransform;
    Vec3 restingScale{1};

    /// Shows it in full and starts its time again.
    void InitializeDecal();

private:
    void OnCreate() override;
    void OnFrame() override;

    float startTime = 0;  ///< When the fading begins.
};

}  // namespace bw
