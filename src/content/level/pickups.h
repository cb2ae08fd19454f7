#pragma once

#include "content/weapons/gun_models.h"
#include "engine/scene/object.h"

namespace bw {

// Each stands on its origin, and is collected by walking into it.

Object& BuildHealthPickup();
Object& BuildAmmunitionPickup();
Object& BuildWeaponPickup(Gun gun);

}  // namespace bw
