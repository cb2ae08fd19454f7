#pragma once

#include "content/hud/player_hud.h"

namespace bw {

class CoolDownImageMachineGun;

/// What the player behind a mounted gun sees and touches: the look pad, the fire button, the gauge of what
/// the gun has left before it overheats, and the crosshair.
struct GunnerHud : StatusHud {
    Ref<Object> controls;  ///< The canvas with everything that can be touched.
    Ref<CoolDownImageMachineGun> heat;
};

/// `capacity` is how many seconds the gun fires before it must cool.
GunnerHud BuildGunnerHud(float capacity);

}  // namespace bw
