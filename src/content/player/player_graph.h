#pragma once

#include <functional>

#include "content/weapons/gun_models.h"
#include "engine/animation/graph.h"

namespace bw {

/// The player's animation graph. Besides the parameters that the rules write, it reads those of PlayerPoser.
const GraphPtr& PlayerGraph();

/// One motion for each way of holding a gun, chosen by the parameter "Hold".
Motion ByHold(const std::function<Motion(Hold)>& motionOf);

}  // namespace bw
