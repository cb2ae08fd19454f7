#pragma once

#include "engine/scene/object.h"

namespace bw {

class AIR;

class LocationDamage final : public Component {
public:
    Ref<AIR> AIComponent;

    void ApplyDamage(float, Vec3, Vec3, Ref<Object>, bool, bool) {}
};

}  // namespace bw
