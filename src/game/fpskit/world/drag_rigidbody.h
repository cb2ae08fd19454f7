#pragma once

#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;
class RigidBody;
class SpringTether;

/// Lets the first-person player carry a loose object while he holds the use button, and throw it with fire.
class DragRigidbody final : public Component {
public:
    float spring = 75, damper = 1;
    float drag = 10, angularDrag = 5;  ///< Of the object, while it is held.
    float distance = 0;                ///< The spring's slack.
    float reachDistance = 2.5f;
    float throwForce = 7;
    bool attachToCenterOfMass = false;
    bool dropOnPlayerCollision = false;
    LayerMask layersToDrag;

    /// Holds whatever the spring is connected to, this far from the camera.
    Routine DragObject(float holdDistance);
    void DropObject();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void Grab();
    void TakeHold(RigidBody& body);
    void Throw(RigidBody& body) const;
    bool useHeld() const;
    Ray aim() const;
    float reach() const;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<SpringTether> springJoint;
    float reachDistanceAmt = 0;
    float oldDrag = 0, oldAngularDrag = 0;
    bool dragState = false;
};

}  // namespace bw
