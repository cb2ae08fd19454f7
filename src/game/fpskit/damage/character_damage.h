#pragma once

#include "engine/scene/object.h"

namespace bw {

class RigidBody;

class CharacterDamage final : public Component {
public:
    float hitPoints = 100;

    void ApplyDamage(float damage, Vec3, Vec3, Ref<Object>, bool, bool, Ref<RigidBody>, float) {
        hitPoints -= damage;
    }
};

}  // namespace bw
