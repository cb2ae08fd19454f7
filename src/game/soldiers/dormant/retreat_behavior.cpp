/*
 * Takes a soldier to the level's unvisited fall-back places and, when none is left, to an exit,
 * where he is switched off. Each RetreatAction call either chooses a destination or tests for
 * arrival at the chosen one; hasAction tells which. The place records are shared through
 * LevelManager, so a place that one soldier has visited is no longer offered to others using that
 * manager.
 */
#include "game/soldiers/dormant/retreat_behavior.h"

#include "engine/core/log.h"
#include "game/common/show.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ui.h"
#include "game/soldiers/senses/allies_behavior.h"

namespace bw {
namespace {

constexpr float kArrivalRadius = 1;
constexpr float kAlarmRange = 20;

}  // namespace

// The result is the shared record and not a copy, so marks made on it show in the manager's list.
std::shared_ptr<RetreatActionsBase> LevelManager::ReturnRetreatPosition(Ref<Object> posTransform) const {
    const auto found =
        std::ranges::find(retreatPositions, posTransform, &RetreatActionsBase::retreatPosition);
    return found == retreatPositions.end() ? nullptr : *found;
}

void RetreatBehavior::RetreatAction() {
    if (!hasAction) return ChooseDestination();
    exitLevel ? ExitLevel() : RetreatToPosition();
}

void RetreatBehavior::ChooseDestination() {
    std::vector<Ref<Object>> retreatPositions;
    for (const auto& place : lvlManager->retreatPositions) {
        if (!place->visited) retreatPositions.push_back(place->retreatPosition);
    }
    // With three places of which two are visited, one remains and he stays in the level; with all
    // three visited he makes for an exit.
    exitLevel = retreatPositions.empty();
    std::vector<Ref<Object>>& places = exitLevel ? exitLevelPositions : retreatPositions;
    // Without an exit either, hasAction stays false and the next call chooses again.
    if (places.empty()) return;
    enAI_main->attackBehavior->SortPosition(places);
    hasAction = true;
    if (exitLevel) return HeadFor(*places.front());

    currentRetreatPosition = lvlManager->ReturnRetreatPosition(places.front());
    if (!std::exchange(currentRetreatPosition->inUse, true)) HeadFor(*places.front());
}

void RetreatBehavior::HeadFor(const Object& place) {
    targetDestination = place.position();
    enAI_main->charStats->MoveToPosition(targetDestination);
}

void RetreatBehavior::ExitLevel() {
    if (!IsWithin(kArrivalRadius, targetDestination)) return;
    if (const Ref<EnemyUI> overlay = Get<EnemyUI>()) Show(overlay->enUI, false);
    object().SetActive(false);
    Log::Info("Arriverdeci!");
}

void RetreatBehavior::RetreatToPosition() {
    if (!currentRetreatPosition || !IsWithin(kArrivalRadius, targetDestination)) return;
    currentRetreatPosition->visited = true;
    const AlliesBehavior& alarm = *enAI_main->alliesBehavior;
    // The wide alarm stands in for a missing list; the loop below then has nothing to do.
    if (currentRetreatPosition->reinforcements.empty()) alarm.AlertEveryoneInsideRange(kAlarmRange);
    for (const Ref<EnemyAI>& comrade : currentRetreatPosition->reinforcements) {
        if (comrade) alarm.Alert(*comrade);
    }
    // Clearing hasAction makes the next RetreatAction call choose anew, and the visited mark set
    // above keeps this place out of that choice.
    enAI_main->AI_State_HasTarget();
    hasAction = exitLevel = false;
}

}  // namespace bw
