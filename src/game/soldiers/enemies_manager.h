#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class EnemyAI;

/// The registry and scheduler of enemy soldiers.
class EnemiesManager final : public Component {
public:
    static inline bool RunUpdate = true;

    std::vector<Ref<EnemyAI>> AllEnemies, toTick, overrideUpdateOrder;
};

}  // namespace bw
