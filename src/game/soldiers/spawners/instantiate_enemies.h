#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A spawner of its own, which sends out one wave each time it is armed.
class InstantiateEnemies final : public Component {
public:
    Template Enemy1, Enemy2, Enemy3;  ///< Each soldier is one of these, by chance.
    Ref<Object> InstantiatePoint;
    int HowManyEnemiesToInstantiate = 0;  ///< What is left of the wave; its size, at the start.
    float WaitToInstantiateOtherEnemy = 0;
    bool InstantiateEnemy = false;  ///< Set it to arm the spawner.

    Ref<Object> enemy;  ///< The latest soldier.

    void InstantiateOtherEnemy() { InstantiateEnemy = true; }
    void AlertEnemy();

private:
    void OnStart() override { DefaultEnemyInstantiate = HowManyEnemiesToInstantiate; }
    void OnFrame() override;

    void InstantiateEnemyFunc();

    int DefaultEnemyInstantiate = 0;
};

}  // namespace bw
