#pragma once

#include <vector>

#include "content/soldiers/soldier.h"
#include "game/soldiers/behaviours/common_behavior.h"

namespace bw {

/// A place for a soldier to walk to or appear at. When the level starts it moves onto the navigation mesh,
/// since he would never count as having arrived beside it; an error is logged if none is near.
Object& BuildWaypoint(std::string name, Vec3 position);

std::vector<WaypointsBase> BuildRoute(const std::vector<PatrolStop>& stops);

/// A sphere whose soldiers stop and stand alert once `createPointOfInterest` is set on it.
Object& BuildPointOfInterest(Vec3 position, float radius);

}  // namespace bw
