#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Tells `player`, on `canvas`, to turn back when he touches the edge of the level.
void AddBoundaryWarning(Object& player, Object& canvas);

}  // namespace bw
