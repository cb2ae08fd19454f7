#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;
class Collider;
class EnemyAI;

/// Lets a soldier alarm the soldiers and turrets of his own layer.
class AlliesBehavior final : public Component {
public:
    void Init();

    /// Passes his target to a comrade who is still on patrol.
    void Alert(EnemyAI& comrade) const;
    /// Alerts those of the brain's `AlliesNear`.
    void AlertAllies() const;
    /// Passes his target to turrets and to those on patrol.
    void AlertEveryoneInsideRange(float range) const;
    /// Sends everyone after `player`, whatever they were doing; himself too.
    void AlertEveryoneInsideRangeTowardsPlayer(float range, Ref<CharacterStats> player) const;

private:
    std::vector<Ref<Collider>> InEarshot(float range) const;

    Ref<EnemyAI> enAI_main;
};

}  // namespace bw
