#pragma once

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// Lets a soldier alarm his comrades.
class AlliesBehavior final : public Component {
public:
    void AlertEveryoneInsideRangeTowardsPlayer(float /*range*/, Ref<CharacterStats> /*player*/) {}
};

}  // namespace bw
