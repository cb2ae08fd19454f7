#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The base of camera rigs that follow a body, in each physics step in which that body is not kinematic.
class FollowTarget : public Component {
public:
    Ref<Object> target;
    /// Takes the object tagged "Player" whenever there is no target.
    bool autoTargetPlayer = true;

    Ref<Object> Target() const { return target; }
    virtual void SetTarget(Ref<Object> newTarget) { target = newTarget; }

protected:
    virtual void Follow(float deltaTime) = 0;

private:
    void OnPhysicsStep() override;
};

/// A rig whose camera hangs on a pivot that tilts.
class Pivot : public FollowTarget {
protected:
    void OnCreate() override;
    void Follow(float /*deltaTime*/) override {}

    Ref<Object> cam;
    Ref<Object> pivot;
};

}  // namespace bw
