#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/body_state.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/contact_pairs.h"

namespace bw {

/// Moves the dynamic bodies. It drives Bullet's solver directly: Bullet's own world would walk every
/// static collider several times a step, and could not filter or report the parts of a body one by one.
class Dynamics {
public:
    Dynamics();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void NoteRearranged() { sorted_ = false; }

    /// Reads what game code changed about the bodies.
    void Prepare();
    /// Works out the velocities that forces, contacts and joints leave.
    void Solve(ContactPairs& contacts, double seconds);
    /// Moves bodies and their objects by those velocities.
    void Advance(const ColliderIndex& index, const PairRules& rules, double seconds);

    /// Shows the interpolated bodies, or `all`, `fraction` of the way through the last step.
    void ShowBetweenSteps(float fraction, bool all);
    void ShowTruePoses();

private:
    void AdoptWrites();
    std::vector<const Joint*> HoldingJoints() const;

    std::vector<BodyState*> bodies_;  ///< Parents first, since placing an object carries its children along.
    bool sorted_ = true;
    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo tuning_;
    btRigidBody world_{0, nullptr, nullptr};
};

}  // namespace bw
