#pragma once

#include <string_view>

#include "content/rig/fps_rig.h"

namespace bw {

inline constexpr std::string_view kSoldierRangeScene = "Soldier Range";

/// Where the soldiers of the soldier range stand, by game type.
namespace SoldierRange {

inline const Vec3 kFriends{0, 0, -21};                        ///< Two friends beside the player's start.
inline const Vec3 kRedSquad{-7, 0, 1};                        ///< Faction 2.
inline const Vec3 kBlueSquad{12, 0, 6};                       ///< Faction 3.
inline const Vec3 kSpawners[] = {{-15, 0, 34}, {15, 0, 34}};  ///< Of the waves.

}  // namespace SoldierRange

/// The test range with the kit's soldiers: three groups, one per game type of the rig's pause menu. In story
/// mode friends stand by the player and each hostile faction guards its end; in faction war the two hostile
/// squads fight each other across the lane; in wave survival spawners send waves at the player.
FpsRig BuildSoldierRange();

}  // namespace bw
