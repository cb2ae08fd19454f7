#pragma once

#include <string_view>

#include "content/player/player_rig.h"
#include "content/weapons/gun_models.h"

namespace bw {

inline constexpr std::string_view kYardScene = "Yard";

/// Where things stand in the yard. The player starts at the origin, facing +z.
namespace Yard {

inline const Vec3 kHalfCover{-7, 0, 8};
inline const Vec3 kFullCover{7, 0, 8};
inline const Vec3 kHealth{-4, 0, -6};
inline const Vec3 kAmmunition{4, 0, -6};
/// Every gun lies in a row along the back wall.
Vec3 PlaceOf(Gun gun);
/// Half the size of the walled ground.
inline const Vec2 kReach{26, 40};

/// For a scene with soldiers, once everything stands.
void BakeNavigation();

}  // namespace Yard

/// A walled drill ground with both kinds of cover, targets of every surface, every pickup, and the player.
PlayerRig BuildPracticeYard();

}  // namespace bw
