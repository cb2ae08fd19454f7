/*
 * Turns an alerted soldier to his point of interest and after a delay passes the brain the name of
 * its next state. A separate step walks him to an extra waypoint.
 */
#include "game/soldiers/dormant/alert_behavior_main.h"

#include "game/soldiers/character_stats.h"
#include "game/soldiers/timers.h"
#include "game/soldiers/turning.h"
#include "game/soldiers/unit_control.h"

namespace bw {

void AlertBehaviorMain::AlertBehaviourMain() {
    if (!lookAtPOI) lookAtPOI = EaseToFace(object(), enAI_main->pointOfInterest);
    // The timer is asked first, so it is stepped even when alertLogic is empty.
    if (Fires(_timerTillNewBehaviour, delayTillNewBehaviour) && !alertLogic.empty()) {
        enAI_main->ChangeAIBehaviour(alertLogic.front(), 0);
    }
}

void AlertBehaviorMain::OnAlertExtraBehaviours() {
    if (onAlertExtraBehaviours.empty()) return;
    const WaypointsBase& wp = onAlertExtraBehaviours.at(indexBehaviour);
    const Vec3 goal = wp.targetDestination->position();
    // The first call gives the order to move; later calls find goToPos set and only test for
    // arrival.
    if (!std::exchange(enAI_main->goToPos, true)) {
        enAI_main->charStats->MoveToPosition(goal);
    } else if (IsWithin(enAI_main->plControl->stopDistance, goal)) {
        enAI_main->commonBehaviors->CheckWaypoint(wp, 1);
    }
}

}  // namespace bw
