/*
 * Lets a soldier search hiding spots or random points on the navigation mesh around him, or
 * inspect one given location. SearchBehaviour spends one call on drawing the kind of search and
 * the following calls on carrying it out, until the search clears decideBehavior and a new draw is
 * due. The searches and the inspection share one timer.
 */
#include "game/soldiers/dormant/search_behavior.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/senses/point_of_interest.h"
#include "game/soldiers/timers.h"

namespace bw {
namespace {

constexpr float kHidingSpotRange = 20;
constexpr float kArrivalRadius = 2;
constexpr int kFewestPositions = 4;
constexpr int kMostPositions = 9;
constexpr int kPositionRange = 10;
constexpr float kMeshReach = 5;
constexpr int kKeepDecisionBelow = 5;
// Added to delayTillNewBehaviour, so the default lingering lasts 3 + 3 = 6 seconds.
constexpr float kExtraLingerSeconds = 3;

int DrawZeroToTen() {
    return Random().Int(0, 11);
}

}  // namespace

void SearchBehavior::SearchBehaviour() {
    if (!std::exchange(decideBehavior, true)) {
        // At the default threshold of 5, draws of 0 to 4 choose open ground and 5 to 10 choose
        // hiding spots, which is 5 chances in 11 against 6.
        const bool inTheOpen = decideBehaviorThreshold > static_cast<float>(DrawZeroToTen());
        (inTheOpen ? searchAtPositions : searchHidingSpots) = true;
        return;
    }
    if (searchHidingSpots) SearchHidingSpots();
    if (searchAtPositions) SearchPositions();
}

void SearchBehavior::SearchHidingSpots() {
    if (!std::exchange(populateListofPositions, true)) {
        possibleHidingPlaces.clear();
        for (const Ref<Collider>& near :
             Physics::InSphere(object().position(), kHidingSpotRange, LayerMask::All())) {
            if (near->Get<HidingSpot>()) possibleHidingPlaces.emplace_back(near->object());
        }
    }
    // The list is kept between calls, and a spot may be destroyed meanwhile. Empty references have
    // to go before the test for emptiness and the pick.
    std::erase(possibleHidingPlaces, nullptr);
    if (possibleHidingPlaces.empty()) {
        // With no spot left he turns to open ground, which SearchBehaviour tests next and so
        // begins in the same call. Clearing populateListofPositions makes a later search gather
        // the spots afresh.
        searchHidingSpots = populateListofPositions = false;
        searchAtPositions = true;
        return;
    }
    // The pick is kept until he has been there and waited; a new pick on each call would make him
    // change direction constantly.
    if (!targetHidingSpot) targetHidingSpot = Random().Pick(possibleHidingPlaces);
    const Vec3 spot = targetHidingSpot->position();
    enAI_main->charStats->MoveToPosition(spot);
    // The timer is asked only inside the arrival radius, so the walk does not count towards the
    // wait.
    if (IsWithin(kArrivalRadius, spot) && Fires(_timerTillNewBehaviour, delayTillNewBehaviour)) {
        targetHidingSpot = nullptr;
        decideBehavior = searchHidingSpots = populateListofPositions = false;
    }
}

void SearchBehavior::SearchPositions() {
    // The points are made once and kept, so later searches go on round the same ones. The call
    // that makes them does not move him yet.
    if (positionsAroundUnit.empty()) return CreateSearchPositions();
    const Vec3 goal = positionsAroundUnit.at(indexSearchPositions);
    enAI_main->charStats->MoveToPosition(goal);
    if (!IsWithin(kArrivalRadius, goal)) return;
    // A draw of 0 to 4 keeps the decision; 5 to 10 makes the next SearchBehaviour call draw the
    // kind of search again.
    decideBehavior = DrawZeroToTen() < kKeepDecisionBelow;
    if (Fires(_timerTillNewBehaviour, delayTillNewBehaviour)) {
        // The index wraps round: with 6 points, 5 is followed by 0.
        indexSearchPositions = (indexSearchPositions + 1) % static_cast<int>(positionsAroundUnit.size());
    }
}

void SearchBehavior::CreateSearchPositions() {
    Rng& rng = Random();
    for (int left = rng.Int(kFewestPositions, kMostPositions + 1); left > 0; --left) {
        const Vec3 offset{rng.Int(-kPositionRange, kPositionRange), 0,
                          rng.Int(-kPositionRange, kPositionRange)};
        // A try with no mesh within reach is dropped, so there may be fewer points than tries. If
        // all fail, the list stays empty and the next call tries again.
        if (const auto point = Navigation::NearestPoint(object().position() + offset, kMeshReach)) {
            positionsAroundUnit.push_back(*point);
        }
    }
    indexSearchPositions = 0;
}

void SearchBehavior::SearchTargetLocationOrBody() {
    // Read on each call, so the location follows a body that is moved.
    if (curBody) targetLocation = curBody->enableOnUnconsious->object().position();
    CharacterStats& record = *enAI_main->charStats;
    if (searchPhase == 0) {
        enAI_main->LookAtTarget(targetLocation);
        record.StopMoving();
        if (RunsPast(_timerTillNewBehaviour, delayTillNewBehaviour)) searchPhase = 1;
    } else if (searchPhase == 1) {
        record.MoveToPosition(targetLocation);
        if (!IsWithin(kArrivalRadius, targetLocation)) return;
        if (!Fires(_timerTillNewBehaviour, delayTillNewBehaviour)) return;
        // The location keeps the body's last position once the body is let go.
        curBody = nullptr;
        record.StopMoving();
        searchPhase = 2;
    } else if (Fires(_timerTillNewBehaviour, delayTillNewBehaviour + kExtraLingerSeconds)) {
        enAI_main->AI_State_Normal();
    }
}

}  // namespace bw
