#pragma once

#include <memory>
#include <vector>

#include "game/soldiers/dormant/optional_behaviour.h"

namespace bw {

/// A place to fall back to.
struct RetreatActionsBase {
    bool inUse = false;
    bool visited = false;
    Ref<Object> retreatPosition;
    std::vector<Ref<EnemyAI>> reinforcements;  ///< Who is alerted from here; without any, all who are near.
};

/// A level's places to fall back to.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;

    std::vector<std::shared_ptr<RetreatActionsBase>> retreatPositions;

    static Ref<LevelManager> GetInstance() { return instance; }
    /// The first record of that place, or none.
    std::shared_ptr<RetreatActionsBase> ReturnRetreatPosition(Ref<Object> posTransform) const;

private:
    void OnCreate() override { instance = this; }
};

/// Sends a soldier from one fall-back place to the next, raising the alarm, and at last out of the level.
class RetreatBehavior final : public OptionalBehaviour {
public:
    Ref<LevelManager> lvlManager;
    std::vector<Ref<Object>> exitLevelPositions;

    bool hasAction = false;
    bool exitLevel = false;
    Vec3 targetDestination;
    std::shared_ptr<RetreatActionsBase> currentRetreatPosition;

    void RetreatAction();
    void ExitLevel();
    void RetreatToPosition();

private:
    void ChooseDestination();
    void HeadFor(const Object& place);
};

}  // namespace bw
