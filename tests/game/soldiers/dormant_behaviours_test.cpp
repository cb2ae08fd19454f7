/*
 * Tests three soldier behaviours by calling their step methods directly. Carrying posts a soldier,
 * puts him in a state that gives no orders and attaches the behaviour, so that what he does next
 * comes from the step under test. RunUntil then repeats that step while time passes until a goal
 * holds or the seconds run out. Carrying has to come first in a test, because soldier is null
 * until then.
 */
#include "engine/physics/shapes.h"
#include "game/soldiers/dormant/alert_behavior_main.h"
#include "game/soldiers/dormant/retreat_behavior.h"
#include "game/soldiers/dormant/search_behavior.h"
#include "support/soldier_test.h"

namespace bw {
namespace {

class Dormant : public SoldierTest {
protected:
    /// A soldier out of the player's way, in the state in which his brain gives no orders.
    template <class Behaviour>
    Behaviour& Carrying() {
        soldier = &Post({.position = {0, 0, 30}, .sightRange = 1});
        soldier->AI_State_OnAlert_RunListOfBehaviours();
        auto& behaviour = soldier->object().Add<Behaviour>();
        behaviour.Init();
        return behaviour;
    }
    template <class Behaviour>
    bool RunUntil(Behaviour& behaviour, void (Behaviour::*step)(), const std::function<bool()>& done,
                  float seconds) {
        // The comma runs the step first and yields done(), so the goal is judged right after the
        // step in the same poll.
        return PlayUntil([&] { return (behaviour.*step)(), done(); }, seconds);
    }
    static Object& Place(Vec3 position) {
        return Spawn([]() -> Object& { return Object::Make("Place"); }, position);
    }
    bool IsNear(Vec3 point) const { return Distance(soldier->object().position(), point) < 2; }

    EnemyAI* soldier = nullptr;
};

TEST_F(Dormant, AnAlertTurnsHimToThePointAndThenChangesHisState) {
    auto& alert = Carrying<AlertBehaviorMain>();
    alert.alertLogic = {"AI_State_Normal"};
    soldier->pointOfInterest = {9, 0, 30};
    EXPECT_TRUE(RunUntil(
        alert, &AlertBehaviorMain::AlertBehaviourMain, [&] { return soldier->aiStates == State::patrol; },
        3.3f));
    // From {0, 0, 30} the point at {9, 0, 30} lies straight along +x, hence kRight.
    EXPECT_TRUE(Near(soldier->object().forward(), kRight, 0.01f));
}

TEST_F(Dormant, ASearchVisitsAHidingSpotAndThenAPlaceOfInterest) {
    auto& search = Carrying<SearchBehavior>();
    search.decideBehaviorThreshold = 0;
    Object& spot = Place({6, 0, 34});
    spot.Add<SphereShape>().SetTrigger(true);
    spot.Add<HidingSpot>();
    EXPECT_TRUE(RunUntil(
        search, &SearchBehavior::SearchBehaviour, [&] { return IsNear(spot.position()); }, 10));

    // The first search ended within 2 of {6, 0, 34}, so he still has at least 7 units to go and
    // cannot count as near this target already.
    search.targetLocation = {-3, 0, 34};
    EXPECT_TRUE(RunUntil(
        search, &SearchBehavior::SearchTargetLocationOrBody,
        [&] { return soldier->aiStates == State::patrol; }, 25));
    EXPECT_TRUE(IsNear(search.targetLocation));
}

TEST_F(Dormant, ARetreatRaisesTheAlarmAndEndsAtAnExit) {
    auto& retreat = Carrying<RetreatBehavior>();
    EnemyAI& reserve = Post({.position = {-8, 0, 36}});
    retreat.lvlManager = Object::Make("Level").Add<LevelManager>();
    retreat.lvlManager->retreatPositions = {std::make_shared<RetreatActionsBase>(
        RetreatActionsBase{.retreatPosition = Place({4, 0, 34}), .reinforcements = {reserve}})};
    // From the retreat position the second exit is about 4.5 units away and the first about 42, so
    // ending at {8, 0, 36} shows that the exits are not simply taken in list order.
    retreat.exitLevelPositions = {Place({-20, 0, 0}), Place({8, 0, 36})};

    EXPECT_TRUE(RunUntil(
        retreat, &RetreatBehavior::RetreatAction, [&] { return reserve.charStats->alert; }, 10));
    soldier->AI_State_OnAlert_RunListOfBehaviours();
    EXPECT_TRUE(RunUntil(
        retreat, &RetreatBehavior::RetreatAction, [&] { return !soldier->object().active(); }, 10));
    // He was deactivated rather than destroyed, so his last position can still be read.
    EXPECT_TRUE(IsNear({8, 0, 36}));
}

}  // namespace
}  // namespace bw
