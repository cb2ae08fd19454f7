#pragma once

#include "engine/scene/object.h"

namespace bw {

/// A mission of waves of soldiers.
class KillAllEnemies_EnemiesInstantiatingMission final : public Component {
public:
    static inline Ref<KillAllEnemies_EnemiesInstantiatingMission> Instance;

    Ref<Object> ifMachineGunner;  ///< Stands for the player in a level without his soldier.

private:
    void OnStart() override { Instance = this; }
};

}  // namespace bw
