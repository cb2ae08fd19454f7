#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;

/// Holds the hands and the gaze of the figure that mans a mounted gun. Where there is no player on foot,
/// he stands in for one.
class IKControlS final : public Component {
public:
    static inline Ref<IKControlS> Instance;

    bool ikActive = false;
    Ref<Object> rightHandObj;
    Ref<Object> leftHandObj;
    Ref<Object> lookObj;
    Ref<Object> BloodEffect;

private:
    void OnStart() override;
    void OnIkPass(int layer) override;

    Ref<AnimationController> animator;
};

}  // namespace bw
