#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Which of an object's two markers go: the one on the map, the one on the radar.
enum class MinimapItems {
    Both,
    BothInTree,  ///< Also those on its children.
    MapElseRadar,
    RadarElseMap,
    RadarOnly,
    MapInTree,
};

void RemoveMinimapItems(const Object& owner, MinimapItems which);

}  // namespace bw
