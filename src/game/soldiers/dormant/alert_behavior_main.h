#pragma once

#include <string>
#include <vector>

#include "game/soldiers/behaviours/common_behavior.h"
#include "game/soldiers/dormant/optional_behaviour.h"

namespace bw {

/// What an alerted soldier does about his point of interest.
class AlertBehaviorMain final : public OptionalBehaviour {
public:
    std::vector<std::string> alertLogic;  ///< Names of the brain's state methods; the first is used.
    float delayTillNewBehaviour = 3;
    std::vector<WaypointsBase> onAlertExtraBehaviours;
    int indexBehaviour = 0;
    bool lookAtPOI = false;  ///< He has turned to it.

    /// Turns to the point, and changes state after the delay.
    void AlertBehaviourMain();
    /// Goes to the current extra waypoint and does what it asks.
    void OnAlertExtraBehaviours();

private:
    float _timerTillNewBehaviour = 0;
};

}  // namespace bw
