#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A place to film from. It draws nothing itself: a ViewDirector takes it up.
class Viewpoint final : public Component {
public:
    Ref<Object> subject;  ///< Kept in the middle of the picture; without one it looks along its object.
    float fieldOfView = 60;

    Viewpoint() { SetStepOrder(kEngineStepOrder); }

    /// Of those that are live, the one that became so last; or none.
    static Ref<Viewpoint> Current();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Puts the camera on its object at the current viewpoint, with a cut. Without one the camera stays put.
class ViewDirector final : public Component {
public:
    ViewDirector() { SetStepOrder(kEngineStepOrder + 1); }  // After the carts.

private:
    void OnLateFrame() override;
};

}  // namespace bw
