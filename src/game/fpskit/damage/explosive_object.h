#pragma once

#include "engine/scene/object.h"

namespace bw {

class ExplosiveObject final : public Component {
public:
    float hitPoints = 100;

    void ApplyDamage(float damage) { hitPoints -= damage; }
};

}  // namespace bw
