/*
 * Loads the tutorial level, jumps straight to single lessons and checks how the player, the
 * soldiers, the view and the markers stand in each. The fixture gets through the opening once in
 * its constructor; after that every test picks a lesson with SkipTo and plays on through Hands,
 * which acts in BeforeFrame. Progress is read back from the same tutorial flags that SkipTo
 * writes.
 */
#include "content/game_scenes.h"
#include "content/loader/level_loader.h"
#include "engine/addons/minimap/radar.h"
#include "engine/render/camera.h"
#include "engine/ui/roster.h"
#include "engine/ui/ui.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/movement/player_control.h"
#include "pilot/hands.h"
#include "pilot/opening.h"
#include "pilot/soldier_controls.h"
#include "support/world_test.h"

namespace bw {
namespace {

/// The first level as it ships, past its briefing, with the tutorial moved on to a step as a scene may.
class PracticeGround : public WorldTest {
protected:
    // The order matters: the frame time is set before any frame runs, and the scenes are added
    // before one is loaded. The opening is played by stepping this very world, so the tests start
    // with the player in control.
    PracticeGround() {
        frameTime = 1.0f / 30;
        AddGameScenes();
        LoadLevel(kTutorial);
        Opening::ToPlay([this] { Step(); });
    }

    static constexpr int kTutorial = 1;
    static TutorialHandling& tutorial() { return *TutorialHandling::Instance; }
    static Object& player() { return PlayerControl::Instance->object(); }

    // Clears all five flags before setting one, so that a single lesson is active. Set first, the
    // chosen flag would be wiped by the loop, as the lessons used here are among the five.
    static void SkipTo(TutorialHandling::Step step) {
        for (const TutorialHandling::Step each :
             {&TutorialHandling::MoveTheJoystick, &TutorialHandling::DragTheFinger,
              &TutorialHandling::StealthAttack, &TutorialHandling::MeeleAttack,
              &TutorialHandling::GoToCover}) {
            tutorial().*each = false;
        }
        tutorial().*step = true;
        TutorialHandling::OnlyOnce = true;
    }

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }
};

/// A takedown's step, its soldier and its button.
struct Lesson {
    // Pointers to members, so the table can be built before any tutorial exists and be applied to
    // whichever instance is live.
    TutorialHandling::Step step;
    Ref<Object> TutorialHandling::*soldier;
    std::string_view button;
};
const Lesson kTakedowns[] = {
    {&TutorialHandling::StealthAttack, &TutorialHandling::EnemyForStealthAttack, "Stealth"},
    {&TutorialHandling::MeeleAttack, &TutorialHandling::EnemyForMeeleAttack, "Melee"},
};

TEST_F(PracticeGround, EachTakedownIsOfferedWhereThePlayerIsPutWithTheSoldierInAModerateView) {
    for (const Lesson& lesson : kTakedowns) {
        SCOPED_TRACE(lesson.button);
        SkipTo(lesson.step);
        ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find(lesson.button)); }, 2));
        const Object& soldier = *(tutorial().*lesson.soldier);
        EXPECT_LT(Distance(Flat(player().position()), Flat(soldier.position())), 3.5f);
        const float tilt = FreeCameraLook::Instance->tiltAngle;
        // Angles above 180 stand for negative ones: 350 becomes -10 and passes, while 45 stays 45
        // and fails.
        EXPECT_LT(tilt > 180 ? tilt - 360 : tilt, 40) << "the view looks down on him from above";
        const Vec3 before = player().position();
        hands.Tap(lesson.button);
        Play(0.5f);
        EXPECT_LT(Distance(Flat(player().position()), Flat(before)), 2.5f) << "he leaps at the soldier";
        // The game itself must clear the flag, which shows that the takedown was completed and
        // leaves the next lesson a finished one to follow.
        ASSERT_TRUE(PlayUntil([&] { return (tutorial().*lesson.step) == false; }, 12));
    }
}

TEST_F(PracticeGround, ThePlayerWalkingIntoEachSoldierStopsAtHisBody) {
    for (const Lesson& lesson : kTakedowns) {
        SCOPED_TRACE(lesson.button);
        SkipTo(lesson.step);
        Play(1.5f);
        const Object& soldier = *(tutorial().*lesson.soldier);
        float nearest = kInfinity;
        // The condition never holds, so this runs for its full time and serves to steer afresh at
        // the soldier and to measure the distance on every poll.
        PlayUntil(
            [&] {
                OnFoot::SteerToward(hands, soldier.position());
                nearest = std::min(nearest, Distance(Flat(player().position()), Flat(soldier.position())));
                return false;
            },
            3);
        // Lets go of the stick, which would otherwise stay pushed into the next lesson.
        hands.Steer({});
        EXPECT_GT(nearest, 0.5f);
        tutorial().*lesson.step = false;
    }
}

/// Whatever the pitch that the player left his view at, no marker, nor the distance written under it, lies on
/// the instruction.
TEST_F(PracticeGround, NoMarkerStandsInTheInstructionWhereEachCloseLessonPutsThePlayer) {
    // Used as a half-width: a marker at (200, 100) takes up 160 to 240 across and 60 to 140 down.
    constexpr float kMarkerReach = 40;  ///< Pixels round a marker's point that its icon and distance take.
    for (const TutorialHandling::Step step :
         {&TutorialHandling::StealthAttack, &TutorialHandling::MeeleAttack, &TutorialHandling::GoToCover}) {
        SkipTo(step);
        Play(1.5f);
        const Ref<Object> plate = FindNamed("Prompt");
        ASSERT_TRUE(plate && Ui::Shown(*plate));
        // Measured once for each lesson, before the view is pitched, and used for all five
        // pitches.
        const Rect instruction = *Ui::ScreenRect(*plate);
        for (const float pitch : {-10.0f, 0.0f, 10.0f, 20.0f, 30.0f}) {
            FreeCameraLook::Instance->tiltAngle = pitch;
            Play(0.2f);
            for (const Ref<RadarItem>& item : Roster<RadarItem>::Live()) {
                const Vec3 point = Camera::Main()->ToScreen(item->object().position() + kUp * item->height);
                const Rect marker{Vec2(point) - kMarkerReach, Vec2(point) + kMarkerReach};
                // A point behind the camera can still project to a place on the screen, so only
                // those with a positive depth count as visible.
                EXPECT_FALSE(point.z > 0 && marker.Overlaps(instruction))
                    << item->object().name() << " is marked on the instruction, the view pitched " << pitch;
            }
        }
    }
}

}  // namespace
}  // namespace bw
