#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The record that every combatant carries.
class CharacterStats final : public Component {
public:
    float health = 100;
    int team = 0;
    int alertLevel = 0;
    bool alert = true;
    bool dead = false;
    bool DogAttacking = false;
    bool EnemyNotDied = true;
    bool MainObjective = false;
    Vec3 lookPosition;

    void Init() {}
    void KillCharacter() {}
};

}  // namespace bw
