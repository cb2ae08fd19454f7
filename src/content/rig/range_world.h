#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Where the range's explosives and climbing, water and riding stand.
namespace Range {

inline const Vec3 kBarrels{12, 0, 28};  ///< The first of two fuel drums, 3 m apart along +x.
inline constexpr float kBarrelSpacing = 3;
inline const Vec3 kMines{20, 0, 18};  ///< The first of two mines, 4 m apart along +z.
inline constexpr float kMineSpacing = 4;

}  // namespace Range

/// Places the range's explosives.
void BuildRangeWorld();

}  // namespace bw
