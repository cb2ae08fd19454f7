#pragma once

#include <optional>

#include "pilot/on_foot/targets.h"

namespace bw {

/// Where the player on foot should go while there is nothing to shoot: to a pickup that he needs, to the
/// mission's next place, or toward the nearest target that the mission requires.
std::optional<Vec3> ChooseErrand(const std::vector<Target>& targets);

}  // namespace bw
