#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Drives an enemy tank round a loop of waypoints.
class EnemyTankMovement final : public Component {
public:
    Ref<Object> pathGroup;    ///< The waypoints are the active objects below it; there must be one.
    float distFromPath = 20;  ///< Within this of a waypoint it heads for the next.
    int currentPathObj = 0;
    std::vector<Ref<Object>> path;

    void GetPath();
    void GetSteer();

private:
    void OnStart() override { GetPath(); }
    void OnFrame() override { GetSteer(); }
};

/// Marks a group of waypoints; it does nothing while the game runs.
class PathScript1 final : public Component {};

}  // namespace bw
