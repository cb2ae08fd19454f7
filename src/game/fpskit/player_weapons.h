#pragma once

#include "engine/scene/object.h"

namespace bw {

class WeaponBehavior;

/// The first-person player's inventory.
class PlayerWeapons final : public Component {
public:
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
};

}  // namespace bw
