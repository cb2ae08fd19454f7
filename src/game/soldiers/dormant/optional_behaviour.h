#pragma once

#include "game/soldiers/enemy_ai.h"

namespace bw {

/// A routine that a soldier may carry beside his brain. The brain does not run these: whoever wants one
/// calls Init, and then one of its steps with each step of the soldier.
class OptionalBehaviour : public Component {
public:
    void Init() { enAI_main = Get<EnemyAI>(); }

protected:
    bool IsWithin(float distance, Vec3 point) const {
        return Distance(object().position(), point) < distance;
    }

    Ref<EnemyAI> enAI_main;
};

}  // namespace bw
