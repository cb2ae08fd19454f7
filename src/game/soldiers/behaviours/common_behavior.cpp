/*
 * Moves a soldier from waypoint to waypoint and carries out what each stop asks: wait, look, play
 * animations. PatrolBehaviour orders the walk once, with goToPos as the mark that it has done so,
 * and on arrival calls CheckWaypoint in each step. When the wait is over, WaitTimerForEachWP picks
 * the next index and clears both goToPos and _initCheck, which starts the cycle again.
 */
#include "game/soldiers/behaviours/common_behavior.h"

#include "engine/animation/animation_controller.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/timers.h"
#include "game/soldiers/turning.h"
#include "game/soldiers/unit_control.h"

namespace bw {
namespace {

constexpr float kSlowestLook = 0.1f;
constexpr float kDefaultLook = 2;

}  // namespace

void CommonBehavior::Init() {
    enAI_main = Get<EnemyAI>();
}

void CommonBehavior::PatrolBehaviour() {
    if (Stop || waypoints.empty()) return;
    const WaypointsBase& wp = waypoints.at(indexWaypoint);
    const Vec3 goal = wp.targetDestination->position();
    if (!enAI_main->goToPos) {
        enAI_main->charStats->MoveToPosition(goal);
        enAI_main->goToPos = true;
    } else if (Distance(object().position(), goal) < enAI_main->plControl->stopDistance) {
        CheckWaypoint(wp, 0);
    }
}

void CommonBehavior::CheckWaypoint(const WaypointsBase& wp, int listCase) {
    // The stop's wishes are copied once per arrival, so they can be ticked off here while the
    // waypoint keeps its settings for the next round.
    if (!_initCheck) {
        _lookAtTarget = wp.lookTowards;
        _overrideAnimation = wp.overrideAnimation;
        _initCheck = true;
    }
    if (listCase == 0 && !wp.stopList) WaitTimerForEachWP(wp, waypoints);
    if (_lookAtTarget) LookFrom(wp);
    if (std::exchange(_overrideAnimation, false)) PlayRoutines(wp);
}

void CommonBehavior::LookFrom(const WaypointsBase& wp) {
    enAI_main->plControl->moveToPosition = false;
    if (!wp.targetToLookTo) return;
    const float rate = wp.speedToLook < kSlowestLook ? kDefaultLook : wp.speedToLook;
    // The wish stays set until the turn reports that he faces the point, so the turning goes on
    // over many steps.
    _lookAtTarget = !EaseToFace(object(), wp.targetToLookTo->position(), rate);
}

void CommonBehavior::PlayRoutines(const WaypointsBase& wp) {
    // The loop does not wait for one state to finish before it plays the next.
    for (const std::string& state : wp.animationRoutines) {
        enAI_main->charStats->CallFunctionWithString(state, 0);
        Get<AnimationController>()->Set("DisableIK", true);
    }
    enAI_main->NoteCalloutDistance();
    if (SoundEffectsHelper::Instance) SoundEffectsHelper::Instance->GermanCommuncationSoundEffect();
}

void CommonBehavior::WaitTimerForEachWP(const WaypointsBase& wp, const std::vector<WaypointsBase>& listOfWp) {
    const int count = static_cast<int>(listOfWp.size());
    // With fewer than two waypoints there is nowhere to go, and the timer is not even run.
    if (count < 2 || !Fires(_waitTime, wp.waitTime)) return;
    if (circularList) {
        indexWaypoint = (indexWaypoint + 1) % count;
    } else {
        // The direction is settled before the step, which keeps the index in range. With three
        // waypoints it runs 0, 1, 2, 1, 0, 1.
        descendingList = descendingList ? indexWaypoint > 0 : indexWaypoint >= count - 1;
        indexWaypoint += descendingList ? -1 : 1;
    }
    // Without these two resets he would get no order to walk on, and would not read the next
    // stop's wishes.
    _initCheck = false;
    enAI_main->goToPos = false;
}

}  // namespace bw
