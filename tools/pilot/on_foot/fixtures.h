#pragma once

#include "pilot/on_foot/targets.h"

namespace bw {

/// The targets that are no soldiers. This searches the whole scene, so keep the result for a while, and
/// drop those that are gone.
std::vector<Target> FindFixtures();
bool IsGone(const Target& fixture);

}  // namespace bw
