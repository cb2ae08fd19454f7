#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The base of the components that take a turn in each frame's animation step while they are live.
class Animated : public Component {
public:
    /// Runs on real time, whatever the time scale.
    bool unscaledTime = false;

protected:
    Animated() { SetStepOrder(kEngineStepOrder); }

    /// An override must call this one.
    void OnEnabled() override;

private:
    friend class AnimationStep;

    virtual void Advance(float seconds) = 0;

    bool listed_ = false;
};

}  // namespace bw
