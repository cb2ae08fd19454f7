#pragma once

#include <vector>

#include "game/soldiers/dormant/optional_behaviour.h"

namespace bw {

/// Marks a collider as a place that a searching soldier may visit.
class HidingSpot final : public Component {};

/// How a soldier searches his surroundings, or a place where something happened.
class SearchBehavior final : public OptionalBehaviour {
public:
    float decideBehaviorThreshold = 5;  ///< Out of 11: how often he prefers open ground to hiding spots.
    float delayTillNewBehaviour = 3;
    Ref<CharacterStats> curBody;  ///< While set, it is the `targetLocation`.
    Vec3 targetLocation;

    bool decideBehavior = false;  ///< He has decided where to search.
    bool searchAtPositions = false;
    bool searchHidingSpots = false;
    std::vector<Ref<Object>> possibleHidingPlaces;
    Ref<Object> targetHidingSpot;
    std::vector<Vec3> positionsAroundUnit;
    int indexSearchPositions = 0;
    int searchPhase = 0;  ///< He looks at the location (0), goes there (1), and lingers (2).

    void SearchBehaviour();
    void SearchTargetLocationOrBody();

private:
    void SearchHidingSpots();
    void SearchPositions();
    void CreateSearchPositions();

    bool populateListofPositions = false;  ///< The hiding places have been gathered.
    float _timerTillNewBehaviour = 0;
};

}  // namespace bw
