#pragma once

#include "pilot/hands.h"

namespace bw {

/// Works the controls of the player on foot toward places in the world.
namespace OnFoot {

Vec3 Position();
/// The ray through the middle of the view, along which a shot goes.
Ray LineOfFire();

/// Where that ray will start once the view has swung round to `point`.
Vec3 EyeWhenFacing(Vec3 point);

/// Drags the view toward a point, no faster than a thumb. Returns by how many degrees it still misses.
float AimAt(Hands& hands, Vec3 point);
/// Pushes the stick toward a point, wherever the view faces. Returns how far off it is.
float SteerToward(Hands& hands, Vec3 point);

}  // namespace OnFoot

}  // namespace bw
