/*
 * Drives the counters of soldiers, eggs and tanks and the level timer, and checks their texts and
 * the moment at which they end the level. ObjectivePanel builds the lines, CountOne or
 * UpdateTankCount reports losses, and the tests then play just short of a delay and just past it.
 */
#include "game/level/objectives/objective_counters.h"

#include "content/hud/objective_panel.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/level/objectives/timer_class.h"
#include "game/vehicles/pellam_camera.h"
#include "support/world_test.h"

namespace bw {
namespace {

using Objectives = WorldTest;

// A counter takes its total from the number of children: two targets leave "1" after one CountOne.
Object& GroupOf(int targets) {
    Object& group = Object::Make("Targets");
    for (int i = 0; i < targets; ++i) group.AddChild("Target");
    return group;
}

TEST_F(Objectives, TheLevelEndsOnlyWhenEveryLineIsTicked) {
    Ref<Object> panel, nextPoint;
    Assemble([&] {
        ObjectivePanel objectives;
        auto& soldiers = GroupOf(2).Add<EnemyCount>();
        objectives.Track(soldiers, "Soldiers");
        objectives.Track(GroupOf(1).Add<EggCount>(), "Eggs");
        panel = objectives.panel();
        soldiers.CollisionPoint = nextPoint = Object::Make("Point");
        nextPoint->SetActive(false);
    });
    Play(6);
    EnemyCount& soldiers = *EnemyCount::Instance;
    soldiers.CountOne();
    EXPECT_EQ(soldiers.EnemyLeft->text(), "1");
    EXPECT_FALSE(panel->active());

    // The last soldier ticks his line, which brings up the panel for about two seconds and
    // switches on CollisionPoint. The egg line is still open, so LevelComplete must not be
    // scheduled yet.
    soldiers.CountOne();
    EXPECT_TRUE(panel->active() && nextPoint->active());
    EXPECT_FALSE(soldiers.IsScheduled(&ObjectiveCounter::LevelComplete));
    Play(2.1f);
    EXPECT_FALSE(panel->active());

    EggCount::Instance->CountOne();
    // With both lines ticked the end is due two seconds later: still pending at 1.9 and no longer
    // at 2.1.
    Play(1.9f);
    EXPECT_TRUE(EggCount::Instance->IsScheduled(&ObjectiveCounter::LevelComplete));
    Play(0.2f);
    EXPECT_FALSE(EggCount::Instance->IsScheduled(&ObjectiveCounter::LevelComplete));
}

TEST_F(Objectives, EveryLineIsSetInOneSizeThatTheLongestFits) {
    Ref<Label> shortLine, longLine;
    Assemble([&] {
        ObjectivePanel objectives;
        shortLine = objectives.Track(GroupOf(1).Add<EnemyCount>(), "Go").text;
        longLine = objectives
                       .Track(GroupOf(1).Add<EggCount>(),
                              "Get out through the narrow western cut in the wire by the old gasworks")
                       .text;
    });
    Play(0.1f);
    // The long line has to shrink to fit, and the short one takes the same size although it has
    // room.
    EXPECT_LT(longLine->size, 21);
    EXPECT_EQ(shortLine->size, longLine->size);
}

TEST_F(Objectives, TheLastTankEndsTheLevelThreeSecondsLater) {
    PellamCamera::Instance = Object::Make("Camera").Add<PellamCamera>();
    auto& tanks = GroupOf(3).Add<EnemyTankCount>();
    const Label& text = Object::Make("Text").Add<Label>();
    tanks.TextObj = text.object();
    Step();
    EXPECT_EQ(text.text(), " 3 / 3");
    // The count is static and is set here directly, so the text changes once UpdateTankCount is
    // called. The total after the slash stays at 3.
    EnemyTankCount::TankCount = 0;
    tanks.UpdateTankCount();
    EXPECT_EQ(text.text(), " 0 / 3");
    Play(2.9f);
    EXPECT_FALSE(PellamCamera::Instance->Destroyed);
    Play(0.2f);
    EXPECT_TRUE(PellamCamera::Instance->Destroyed);
}

TEST_F(Objectives, TheTimerStopsAtZeroAndEndsTheLevelThere) {
    TimerClass& timer = ObjectivePanel().AddTimer(65);
    Step();
    EXPECT_EQ(timer.txt->text(), "1:05");
    Play(1.1f);
    EXPECT_EQ(timer.txt->text(), "1:04");

    timer.time = 1.5f;  // It never passes through 0 by whole seconds.
    Preferences::WriteString(Pref::RestartLevelName, "Earlier");
    // This leaves 0.5 seconds on the clock, so the level name must still be the marker. The next
    // four seconds pass zero, and the changed name is the sign that the level has ended.
    Play(1);
    EXPECT_EQ(Preferences::ReadString(Pref::RestartLevelName), "Earlier");
    Play(4);
    EXPECT_NE(Preferences::ReadString(Pref::RestartLevelName), "Earlier");
    EXPECT_EQ(timer.time, 0);
    EXPECT_EQ(timer.txt->text(), "0:00");
}

}  // namespace
}  // namespace bw
