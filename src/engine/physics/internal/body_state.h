#pragma once

#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/proxy.h"

namespace bw {

class Joint;

/// What the simulation keeps of a RigidBody.
struct BodyState {
    explicit BodyState(RigidBody& owner);

    bool asleep() const;
    void Wake() { stillSeconds = 0; }
    /// Bodies that lean or hang on each other sleep and wake together. True when this woke one.
    bool ShareRestWith(BodyState& other);
    void NoteReshaped() {
        massStale = true;
        Wake();
    }

    /// Works out the mass centre and inertia again, if the colliders or the mass changed.
    void RefreshMass();
    /// Puts the body where its object is.
    void TakeObjectPose();
    /// Follows what game code wrote to the object's pose since physics last did.
    void AdoptWrites();
    /// Puts the object `fraction` of the way from the pose before the last step to the true one.
    void ShowPose(float fraction);
    /// The object is not at the true pose: it glides, or a parent that glides has carried it along.
    bool displaced() const {
        return !showsTruePose || owner.object().position() != shown.position ||
               owner.object().rotation() != shown.rotation;
    }
    /// Where one of its parts stands, at the simulation's precision.
    btTransform PlaceOf(const Proxy& part) const;

    /// Adds a step's worth of gravity, pushes and drag to the velocities.
    void Accelerate(double seconds);
    void ForgetPushes() { force = acceleration = torque = angularAcceleration = {}; }

    RigidBody& owner;
    btEmptyShape noShape;  ///< The parts collide one by one, each with its own layer and material.
    btRigidBody solid;     ///< Stands at the mass centre, turned like the object.
    btTransform before = btTransform::getIdentity();  ///< `solid` before the last step.
    Pose shown;                                       ///< The object's pose as physics last left it.
    bool showsTruePose = true;

    std::vector<Proxy*> parts;
    std::vector<Ref<Joint>> joints;  ///< Those on its object, and those connected to it.

    std::optional<Vec3> chosenMassCenter;
    Vec3 massCenter;
    bool massStale = true;

    Vec3 force, acceleration, torque, angularAcceleration;  ///< Gathered for the next step.
    float stillSeconds = 0;
    bool touching = false;
};

}  // namespace bw
