#pragma once

#include <memory>

#include "engine/physics/joints.h"

class btRigidBody;
class btTypedConstraint;

namespace bw {

/// Whether the joint is live, with live bodies at its ends.
bool Holds(const Joint& joint);
/// Whether a joint holds the two together.
bool AreJoined(const RigidBody& a, const RigidBody& b);

/// The joint for one step of the solver, which keeps nothing of a joint between steps. `world` is a body
/// without mass at the origin.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& world);

}  // namespace bw
