#pragma once

#include "engine/scene/object.h"

namespace bw {

class WeaponEffects;

/// Gives `owner` the level's one WeaponEffects, with an effect for each surface, the explosion and the
/// tracers.
WeaponEffects& AddWeaponEffects(Object& owner);

}  // namespace bw
