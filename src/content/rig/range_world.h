#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Where the range's explosives and its places to climb, swim and ride stand.
namespace Range {

inline const Vec3 kBarrels{12, 0, 28};  ///< The first of two fuel drums, 3 m apart along +x.
inline constexpr float kBarrelSpacing = 3;
inline const Vec3 kMines{20, 0, 18};  ///< The first of two mines, 4 m apart along +z.
inline constexpr float kMineSpacing = 4;

/// The middle of a walled water tank, its floor on the ground. A ladder climbs its north wall on both sides,
/// and a raft drifts across it.
inline const Vec3 kTank{19, 0, -34};
inline constexpr float kTankWidth = 8, kTankWall = 3.2f, kTankWater = 3;
inline const Vec3 kTankLadder = kTank + Vec3{0, 0, kTankWidth / 2};  ///< The middle of the wall it leans on.
/// A ledge as high as a man's chest that lifts him over it, its face toward +x.
inline const Vec3 kLedge{-8, 0, -6};
inline constexpr float kLedgeHeight = 1.6f;
/// A lift beside the platform, between the ground and its top.
inline const Vec3 kLift{-8.75f, 0, 22};

}  // namespace Range

/// Places the range's explosives, the tank, the ledge, the lift, the floor below the world, the tool that
/// moves the player about and his whole figure.
void BuildRangeWorld();

}  // namespace bw
