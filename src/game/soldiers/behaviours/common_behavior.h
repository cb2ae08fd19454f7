#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class EnemyAI;

/// A stop on a patrol.
struct WaypointsBase {
    Ref<Object> targetDestination;
    float waitTime = 0;
    bool lookTowards = false;
    Ref<Object> targetToLookTo;
    float speedToLook = 0;  ///< Below 0.1 it counts as 2.
    bool overrideAnimation = false;
    std::vector<std::string> animationRoutines;  ///< Animation states, played on arrival.
    bool stopList = false;                       ///< He stays here for good.
};

/// Walks a soldier along his waypoints.
class CommonBehavior final : public Component {
public:
    std::vector<WaypointsBase> waypoints;
    bool circularList = false;  ///< Otherwise he goes back and forth.
    bool Stop = false;          ///< The patrol is suspended.

    int indexWaypoint = 0;
    bool descendingList = false;
    bool _initCheck = false;  ///< He has noted what this waypoint asks of him.

    void Init();
    void PatrolBehaviour();
    /// Each step at a waypoint. Only `listCase` 0 moves the route on.
    void CheckWaypoint(const WaypointsBase& wp, int listCase);
    void WaitTimerForEachWP(const WaypointsBase& wp, const std::vector<WaypointsBase>& listOfWp);
    /// Setting `Stop` is all that halts a patrol.
    void StopEnemy() {}

private:
    void LookFrom(const WaypointsBase& wp);
    void PlayRoutines(const WaypointsBase& wp);

    Ref<EnemyAI> enAI_main;
    bool _lookAtTarget = false;
    bool _overrideAnimation = false;
    float _waitTime = 0;
};

}  // namespace bw
