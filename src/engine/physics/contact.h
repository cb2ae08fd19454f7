#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace bw {

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< Away from the other collider: up, for a body that stands on the ground.
};

/// Two solid colliders touching, at least one of them on a dynamic body, as one side sees it. The notice
/// goes to the collider's object and to its body's.
struct Contact {
    Collider& own;
    Collider& other;
    /// The other side's velocity less this side's, before the impact.
    Vec3 relativeVelocity;
    /// Empty when the contact ends.
    std::vector<ContactPoint> points;

    /// What was struck as a whole: the object of the other collider's body, or else that collider's own.
    Object& otherObject() const;
};

}  // namespace bw
