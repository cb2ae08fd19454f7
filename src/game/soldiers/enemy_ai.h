#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;
class EnemiesManager;

/// A soldier's brain.
class EnemyAI final : public Component {
public:
    static inline float distance = 0;
    static inline bool AttackingSound = false;
    static inline Ref<Object> PlayerSoldr;

    Ref<CharacterStats> target;
    Ref<EnemiesManager> enManager;
    Ref<Object> Head;
    std::vector<Ref<Object>> AfterDeadCollider;
    bool AlarmEnemies = false;
    bool SlowMooBulletKill = false;

    void AI_State_Chase() {}
};

}  // namespace bw
