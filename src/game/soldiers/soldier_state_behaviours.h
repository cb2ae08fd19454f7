#pragma once

#include <string>

#include "engine/animation/animation_controller.h"
#include "engine/animation/state_behaviour.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {

/// Rides on every gesture: the soldier's arms are his own again when it ends.
class EnemyBasicGestureEnd final : public StateBehaviour {
    void OnExit(AnimationController& controller) override { controller.Set("DisableIK", false); }
};

/// Hands a soldier back to his brain when a scripted state ends.
class ChangeAIStateOnExit final : public StateBehaviour {
public:
    std::string AIName;  ///< One of the brain's state methods.

    explicit ChangeAIStateOnExit(std::string name = {}) : AIName(std::move(name)) {}

private:
    void OnExit(AnimationController& controller) override {
        if (const Ref<EnemyAI> brain = controller.Get<EnemyAI>()) brain->ChangeAIBehaviour(AIName, 0.2f);
    }
};

}  // namespace bw
