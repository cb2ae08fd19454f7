/*
 * Plays missions built from short texts and checks how objectives advance, mark their place, hold
 * the player and end the level, and that the loader refuses those that could not be finished.
 * Chains are the main subject: their steps become the points of a PointsCollection, and the tests
 * move the player from point to point by index. Progress is read from the screen, as a row of
 * ticks with one digit for each step that has a text, and as a single marker.
 */
#include "engine/addons/minimap/radar.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/objectives/wave_mission.h"
#include "game/player/state_manager.h"
#include "game/soldiers/companions/hostage_follow.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "support/mission_test.h"

namespace bw {
namespace {

class Objectives : public MissionTest {
protected:
    // Adds a last point at [40, 40], so finishing the given steps does not win the level, and its
    // index equals their number. Other keys go in before, since in TOML a key after the
    // objective's header would belong to the objective.
    void BeginChain(const std::string& steps, const std::string& before = "") {
        Begin(before + "\n[[objective]]\nkind = 'chain'\nsteps = [" + steps +
              ", { kind = 'reach', at = [40, 40], TEXT }]");
        Play(1.5f);  // Until he has broken into a run.
    }

    static Object& Point(int index) { return *FindFirst<PointsCollection>()->Points.at(index); }
    // Puts the player slightly beside the point, so that he touches it without standing in its
    // middle, and gives the physics a few steps to notice.
    void GoTo(int index) {
        const Vec3 place = Point(index).position() - kOrigin;
        PutPlayer(place.x + 0.6f, place.z);
        Step(3);
    }

    /// There is one marker on the screen, and it stands on this.
    static testing::AssertionResult OnlyMarkerIsOn(const Object& place) {
        std::vector<Ref<RadarItem>> markers = FindAll<RadarItem>();
        // Disabled markers stay in the scene, so they are dropped before counting.
        std::erase_if(markers, [](const Ref<RadarItem>& each) { return !each->enabled(); });
        if (markers.size() != 1) return testing::AssertionFailure() << markers.size() << " markers";
        return Near(markers[0]->object().position(), place.position());
    }
};

TEST_F(Objectives, ALeverAndAHackHoldThePlayerBeforeThemForTheirTime) {
    // The seconds are how long each holds the player. The checks at 0.3 before and 0.2 after that
    // time pin it from both sides.
    for (const auto& [kind, seconds] : {std::pair{"lever", 2.5f}, {"hack", 5.0f}}) {
        SCOPED_TRACE(kind);
        BeginChain(std::string("{ at = [0, -40], face = 'east', TEXT, kind = '") + kind + "' }");
        // Taken while he runs, so it can be compared with what is restored afterwards.
        const float speed = PlayerControl::Instance->speed;
        EXPECT_TRUE(OnlyMarkerIsOn(Point(0)));
        GoTo(0);
        Play(seconds - 0.3f);
        EXPECT_EQ(PlayerControl::Instance->speed, 0);
        // The lever faces east, so he is set 0.8 to the east of it and turned west, towards it.
        EXPECT_TRUE(Near(Player().position(), kOrigin + Vec3{0.8f, 0, -40}, 0.1f));
        EXPECT_LT(Angle(Player().forward(), -kRight), 8);
        // Two digits, for the step and the added last point; the first turns to 1 on completion.
        EXPECT_EQ(Ticks(), "00");
        Play(0.5f);
        EXPECT_EQ(PlayerControl::Instance->speed, speed);
        // The body must be given back to physics and the hacking state cleared, or he would stay
        // stuck after the wait.
        EXPECT_FALSE(Player().Get<RigidBody>()->kinematic() || StateManager::Instance->ComputerHack);
        EXPECT_EQ(Ticks(), "10");
        EXPECT_TRUE(OnlyMarkerIsOn(Point(1)));
    }
}

TEST_F(Objectives, APointCompletesOnceAndAModelMayStandInForThePlayer) {
    for (const char* kind : {"lever", "hack", "bomb"}) {
        SCOPED_TRACE(kind);
        BeginChain(std::string("{ at = [0, -30], kind = '") + kind + "' }");
        const float speed = PlayerControl::Instance->speed;
        Object& model = Object::Make("Model");
        // Triggering the same point twice must move the chain on by one, not two, which would skip
        // the next step.
        for (int i = 0; i < 2; ++i) Point(0).Get<PointCollision>()->MainFunctionality(model);
        // Longer than the longest hold of 5 seconds, so a late second completion would show too.
        Play(6);
        EXPECT_EQ(PointsCollection::Index, 1);
        // Since a model was passed in place of the player, his own speed must come out unchanged.
        EXPECT_EQ(PlayerControl::Instance->speed, speed);
        EXPECT_EQ(Outcome(), Ending::None);
    }
}

TEST_F(Objectives, WhatIsDestroyedBeforeItsTurnCountsWhenThatComes) {
    // Three of the six steps, counting the added one, have a text: the two kills and the last
    // point. The tanker has none, so it can be passed without a tick.
    BeginChain(
        "{ kind = 'reach', at = [-20, -40] }, { kind = 'reach', at = [-40, -40] },"
        "{ kind = 'kill', who = 'early', TEXT }, { kind = 'tanker', at = [30, 0] }, { kind = 'kill', who = "
        "'late', TEXT }",
        "squad = [{ soldiers = [{ at = [0, 50], name = 'early' }, { at = [50, 20], name = 'late' }] }]");
    // A copy, because the manager's list may change as soldiers die; index 0 is the early one and
    // 1 the late one.
    const std::vector<Ref<EnemyAI>> soldiers = EnemiesManager::GetInstance()->AllEnemies;
    Slay(soldiers.at(0)->object());
    FindFirst<ModelDestroy>()->DestroyModel();
    Play(45);  // Until the corpse has gone.
    // Killing ahead of time does not move the chain: the marker still waits at the first point.
    EXPECT_TRUE(OnlyMarkerIsOn(Point(0)));
    GoTo(0);
    GoTo(1);
    Play(0.5f);
    // Reaching the second point passes the early kill and the tanker at once, as both are already
    // done. The kill ticks the first digit, and the chain stops at the living man.
    EXPECT_EQ(Ticks(), "100");
    EXPECT_TRUE(OnlyMarkerIsOn(soldiers.at(1)->object()));
    Slay(soldiers.at(1)->object());
    Play(3);
    EXPECT_EQ(Outcome(), Ending::None);
    // Index 5 is the added last point, after the five steps given.
    GoTo(5);
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 2.2f));
}

TEST_F(Objectives, HostagesWaitUntilTheyAreFreedAndThenFollowOnTheGround) {
    // The cage sets its hostage behind its own place: at -27.2 facing north, he stands at -28,
    // where the first step puts its hostage directly, so one check serves both.
    for (const char* step : {"{ kind = 'hostages', at = [0, -30], hostages = [[0, -28]] }",
                             "{ kind = 'cage', at = [0, -27.2], face = 'north' }"}) {
        BeginChain(step);
        const Object& hostage = FindFirst<HostageFollow>()->object();
        Play(2);
        // Checked before the point is touched: nobody may follow yet.
        EXPECT_TRUE(Near(hostage.position(), kOrigin + kForward * -28.0f, 0.1f));
        GoTo(0);
        Play(2);
        // Moved away after the freeing, so that being near him in the end must come from
        // following.
        PutPlayer(-15, -20);
        Play(10);
        EXPECT_LT(Distance(hostage.position(), Player().position()), 3.5f);
    }

    // The last point sets them at a height of its own, which is not this field's.
    Begin(
        "objective = [{ kind = 'chain', steps = [{ kind = 'hostages', at = [0, -30], hostages = [[0, -28]], "
        "TEXT }] }]");
    GoTo(0);
    EXPECT_NEAR(FindFirst<HostageFollow>()->object().position().y, kOrigin.y, 0.1f);
}

// Each man is killed in the frame he is seen, so a wave is empty almost as it arrives, which must
// neither skip a wave nor start one twice.
TEST_F(Objectives, WavesComeOnceEachThoughEveryManFallsAsHeArrives) {
    Begin(
        "objective = [{ kind = 'waves', TEXT, waves = [{ from = [0, 40] }, { from = [9, 40], count = 3 },"
        "{ from = [[0, 40], [9, 40]], kind = 'officer' }] }]");
    std::string arrivals;
    const auto slayNewcomers = [&] {
        // Loops over a copy, since killing a soldier may alter the list being walked.
        for (const Ref<EnemyAI>& soldier : std::vector(EnemiesManager::GetInstance()->AllEnemies)) {
            // Notes the first letter of the man's name and the wave shown at that moment, so the
            // text records who came, when and in what order.
            arrivals += soldier->object().name().substr(0, 1) +
                        FindNamed("Readout")->GetInTree<Label>()->text() + ", ";
            Slay(soldier->object());
        }
        return Outcome() == Ending::Won;
    };
    EXPECT_TRUE(PlayUntil(slayNewcomers, 20));
    // One man in wave 1, three in wave 2 by its count, and two officers in wave 3, one from each
    // of its two places.
    EXPECT_EQ(arrivals, "R1 / 3, R2 / 3, R2 / 3, R2 / 3, O3 / 3, O3 / 3, ");
}

TEST_F(Objectives, TheLoaderRefusesWhatCouldNotBeFinished) {
    const std::string chain = "{ kind = 'chain', steps = [\n";
    const std::string reach = "{ kind = 'reach', at = [0, 0], TEXT }] }";
    const std::string waves = "{ kind = 'waves', TEXT, waves = [{ from = [0, 40] }] }";
    const std::string eggs = "{ kind = 'eggs', TEXT, eggs = [[9, 9]] }";
    const std::string gunners = "objective = [{ kind = 'gunners', TEXT }]\n";
    // Each fault is one that would leave the mission stuck or miscounted. For the lever near the
    // edge the message names [0, 61], not the lever's own [0, 59.9], so the place where the player
    // must stand is checked as well.
    const std::pair<std::string, std::string> cases[] = {
        {"objective = [" + chain + "{ kind = 'bomb', at = [0, 0], TEXT }] }]",
         "5: a \"bomb\" step cannot end"},
        {"objective = [" + chain + "{ kind = 'reach', at = [0, 0] }] }]", "5: \"text\" is missing"},
        {"objective = [" + chain + "{ kind = 'kill', who = 'player' }, " + reach + "]",
         "5: \"player\" is no enemy"},
        {"objective = [" + chain + "{ kind = 'lever', at = [0, 59.9] }, " + reach + "]",
         "5: [0, 61] is outside"},
        {"objective = [" + chain + reach + ",\n" + eggs + "]", "6: the chain ends the level"},
        {"objective = [" + eggs + ",\n" + eggs + "]", "5: a level can have only one \"eggs\""},
        {"objective = [" + waves + "]\nsquad = [{ soldiers = [{ at = [0, 0] }] }]", "5: a squad would hold"},
        {"objective = [{ kind = 'waves', TEXT }]", "4: \"waves\" is missing"},
        {"objective = [{ kind = 'tankers', TEXT }]", "4: there are no \"tankers\""},
        {"objective = [{ kind = 'cameras', TEXT }]", "4: there are no \"cameras\""},
        {gunners + "turrets = [{ at = [0, 0], optional = true }]", "4: there are no \"turrets\""},
        {gunners + "turrets = [{ at = [0, 0], kind = 'heavy' }]", "5: nothing can wreck this gun"},
        {"objective = [{ kind = 'tanks', TEXT, tanks = [{ at = [0, 9], patrol = [[0, 9], [6, 9]] }] }]",
         "4: a tank turns for the next point"},
        {"objective = [{ kind = 'tanks', TEXT, tanks = [{ at = [0, 9], patrol = [[0, 9]] }] }]",
         "4: a tank needs a loop"},
        {"turrets = [{ at = [0, 0] }]\nobjective = [{ kind = 'gunners', TEXT },\n{ kind = 'tanks', TEXT }]",
         "6: a rocket that wrecks a tank"},
        {"cameras = [{ at = [0, 9] }]\nobjective = [{ kind = 'cameras', TEXT }, " + chain +
             "{ kind = 'tanker', at = [9, 9] }, " + reach + "]",
         "6: a \"tanker\" step would be counted"},
    };
    for (const auto& [mission, fault] : cases) {
        Load(kLevel, FileOf(mission));
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1U) << fault;
        EXPECT_TRUE(errors[0].starts_with("level.toml:" + fault)) << errors[0];
        // Lets the refusal finish its return to the menu before the next text is loaded.
        Step(2);
    }
}

}  // namespace
}  // namespace bw
