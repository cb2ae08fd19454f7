#pragma once

#include "engine/scene/object.h"

namespace bw {

class EnemyAI;

/// Runs an enemy after his target, and keeps an ally at the player's back.
class ChaseBehavior final : public Component {
public:
    /// How long an enemy waits where he lost his target before he knows where the player is.
    float delayTillNewBehaviour = 3;
    Ref<Object> PlayerBack;  ///< The point that an ally follows.

    void Init();
    void ChaseBehaviour();
    void GoTowardsPlayer();
    /// Despite its name, one step of a turn.
    void InstantlyTurn(Vec3 destination);

private:
    void RunTo(Vec3 position);

    Ref<EnemyAI> enAI_main;
    float _timerTillNewBehaviour = 0;
};

}  // namespace bw
