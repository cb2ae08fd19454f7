#pragma once

#include <string_view>

#include "content/rig/fps_rig.h"

namespace bw {

inline constexpr std::string_view kTestRangeScene = "Range";

/// Where things stand on the range. The player starts at `kStart`, facing +z down a clear lane to the
/// targets.
namespace Range {

inline const Vec3 kStart{0, 0, -25};
inline const Vec3 kPlatform{-14, 0, 22};  ///< The foot of its middle; a ramp climbs to it from -z.
inline constexpr float kPlatformHeight = 6.5f;
inline const Vec3 kCrates{6, 0, 12};  ///< Props that break.
inline const Vec3 kLoose{8, 0, -15};  ///< A crate that can be carried.
inline const Vec3 kHealth{-8, 0, -18};
inline const Vec3 kAmmunition{-6, 0, -18};
inline const Vec3 kRifle{-10, 0, -18};  ///< A weapon pickup of slot 13.
inline const Vec3 kTargets{0, 0, 32};   ///< The middle of a row of targets to shoot at.
inline const Vec3 kWire{12, 0, -25};    ///< Barbed wire that cuts whoever stays in it.
inline const Vec3 kNest{-16, 0, 34};    ///< A machine gun of the game's enemy, facing the start.
inline const Vec2 kReach{24, 40};       ///< Half the size of the walled ground.

}  // namespace Range

/// A walled range for the first-person rig: targets, breakable props, a platform to fall from, and every
/// kind of pickup.
FpsRig BuildTestRange();

}  // namespace bw
