#pragma once

#include "content/hud/tank_hud.h"

namespace bw {

/// Everything that makes the player in a tank.
struct PlayerTankRig {
    Ref<Object> tank;
    Ref<Object> camera;  ///< Orbits the tank.
    /// Rides in the tank: the player's record, which enemy shells strike, and his health.
    Ref<Object> crew;
    TankHud hud;
};

/// The player's tank standing at `position`, its orbit camera, which starts behind it, and its HUD. The
/// camera reads its start crosswise, so `yaw` must lie within 90 degrees of north.
PlayerTankRig BuildPlayerTank(Vec3 position, float yaw);

}  // namespace bw
