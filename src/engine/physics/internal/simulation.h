#pragma once

#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/trigger_pairs.h"
#include "engine/scene/world.h"

namespace bw {

/// A world's physics, and the order of the work in a step.
class Simulation final : public Service {
public:
    Simulation() : Service(Order::Physics) {}

    ColliderIndex index;
    PairRules rules;
    Dynamics dynamics;

private:
    void BeforePhysicsStep() override;
    void Simulate() override;
    void AfterPhysics() override;
    void OnSceneCleared() override;

    void FindPairs();

    ContactPairs contacts_;
    TriggerPairs triggers_;
};

}  // namespace bw
