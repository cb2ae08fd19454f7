/*
 * Sets the order of a physics step: pairs, velocities, movement, triggers, and notices last, since
 * game code runs in them and may change what the step still reads.
 */
#include "engine/physics/internal/simulation.h"

#include "engine/scene/clock.h"

namespace bw {

void Simulation::BeforePhysicsStep() {
    dynamics.ShowTruePoses();
}

void Simulation::Simulate() {
    const double seconds = Clock::PhysicsStep();
    FindPairs();
    dynamics.Prepare();
    contacts_.Collide(rules);
    dynamics.Solve(contacts_, seconds);
    contacts_.Review();
    dynamics.Advance(index, rules, seconds);

    // The bodies have moved, so triggers are tested against pairs found at their new places.
    FindPairs();
    triggers_.Update(rules);
    index.EndStep();

    triggers_.Deliver();
    contacts_.Deliver();
}

void Simulation::AfterPhysics() {
    // In slow motion every body glides, as single steps would show.
    if (Clock::FrameTime() > 0) dynamics.ShowBetweenSteps(Clock::StepFraction(), Clock::Scale() < 1);
}

void Simulation::OnSceneCleared() {
    rules.Prune();
}

void Simulation::FindPairs() {
    index.Refresh();
    index.FindPairs([this](Proxy& a, Proxy& b) {
        const PairRules::Relation relation = rules.Between(a, b);
        if (relation == PairRules::Relation::Trigger) triggers_.Add(a, b);
        if (relation == PairRules::Relation::Contact) contacts_.Add(a, b);
    });
}

}  // namespace bw
