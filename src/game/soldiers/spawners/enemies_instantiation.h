#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Soldiers who come one by one, each at his own point.
struct EnemiesInstantiation {
    bool InstantiateEnemy = false;  ///< They are yet to be called.
    std::vector<Ref<Object>> PositionsOfInstantiation;
    float DelayBetweenInstantation = 0;  ///< Seconds after each.
};

/// A trigger volume's list has the same form as a soldier's.
using EnemiesInstantiation2 = EnemiesInstantiation;

}  // namespace bw
