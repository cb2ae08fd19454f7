/*
 * Plays the story parts of a level: briefing lines with their speakers and camera shots,
 * cutscenes, the handover to play or to the tutorial, and the typewriter text. Most tests load a
 * level from a short data text, let time pass until a line is due, and press Next or Skip as a
 * player would. They then check that controls, HUD and camera are withheld during the story and
 * given back after it.
 */
#include "engine/addons/sequencer/sequencer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/common/selected_level.h"
#include "game/level/hud_names.h"
#include "game/level/story/dialogue_handling.h"
#include "game/level/story/player_other_cutscene.h"
#include "game/level/story/tutorial_handling.h"
#include "game/level/story/type_writer_effect.h"
#include "game/level/temp_game_manager.h"
#include "game/player/camera/camera_collision.h"
#include "support/level_test.h"

namespace bw {
namespace {

class Briefing : public LevelTest {
protected:
    // Two shots of one second make a cutscene of two seconds, which the waiting times in the tests
    // below depend on.
    const std::string cutscene = Concat(kField, "story = { cutscene = [{ seconds = 1 }, { seconds = 1 }] }");

    static DialogueHandling& dialogue() { return *DialogueHandling::Instance; }
    static std::string TextOf(const Ref<Object>& object) { return object->GetInTree<Label>()->text(); }
    static bool HudShown() { return Ui::Shown(*FindNamed(HudName::Minimap)); }
    // The position is relative to the level's origin, as in the level data. StoryCamera must
    // exist, which after the last line it does not.
    static Vec3 Eye() { return FindNamed("StoryCamera")->position() - kOrigin; }
};

TEST_F(Briefing, GoesThroughItsLinesSpeakersAndShotsAndThenHandsOverTheControls) {
    Load(3, Concat(kField, R"(story.briefing = [{ speaker = "hart", path = [[0, 9, 0]] },
        { speaker = "strahl", path = [[5, 9, 0]] }, { speaker = "ruiz", path = [[9, 9, 0]] }])"));
    // The first line is not up yet, but the HUD is already hidden and there is no Next to press.
    Play(2.8f);
    EXPECT_FALSE(hands.Find("Next") || HudShown());

    struct Line {
        const char *text, *heading, *button;
        float x;
    };
    // Each path has a single point, so the camera stands still there and x tells the three shots
    // apart. The button reads "OK" on the last line.
    for (const Line& line : {Line{"leveltro", "Major Ellen Hart", "Next", 0},
                             {"leveltrt", "Colonel Strahl", "Next", 5},
                             {"levelttt", "Corporal Ruiz", "OK", 9}}) {
        Play(1.5f);
        EXPECT_EQ(TextOf(dialogue().TextObj), line.text);
        EXPECT_EQ(TextOf(dialogue().HeadingObj), line.heading);
        EXPECT_EQ(TextOf(dialogue().NextButtonObj), line.button);
        EXPECT_TRUE(Near(Eye(), {line.x, 9, 0}));
        EXPECT_FALSE(TempGameManager::CutsceneOver || hands.Find("Fire") || hands.Find("Pause") ||
                     HudShown());
        Tap("Next");
    }

    EXPECT_TRUE(TempGameManager::CutsceneOver && hands.Find("Fire") && hands.Find("Pause") && HudShown());
    EXPECT_FALSE(FindNamed("StoryCamera"));
    EXPECT_EQ(Camera::Main()->farPlane, 110);
    // The player's camera gets a second to take its place behind him; he faces kRight, so it must
    // lie at a smaller x.
    Play(1);
    const Object& camera = Camera::Main()->object();
    EXPECT_LT(Angle(camera.forward(), kRight), 10) << "it looks the way the player faces";
    EXPECT_LT(camera.position().x, kOrigin.x - 2);
}

TEST_F(Briefing, ATimedEndAfterANextSwitchesCameraCollisionBackOn) {
    Load(5, Concat(kField, "story.ends_after = 6"));
    Object& car = Object::Make(std::string(HudName::CarControls));
    const Image& gas = car.AddChild("Gas").Add<Image>();
    car.AddChild("ChooseYourControl").SetActive(false);
    // The null entry checks that a gap in this list does no harm when the objects are hidden and
    // shown again.
    dialogue().ObjectWhichYouWantToDisable.insert(dialogue().ObjectWhichYouWantToDisable.end(),
                                                  {nullptr, car});
    Play(3.5f);
    Tap("Next");
    EXPECT_FALSE(Camera::Main()->Get<CameraCollision>()->enabled());
    EXPECT_EQ(gas.color.a, 0);

    // Play has already used 3.5 of the six seconds, so the timed end must come within the next
    // three.
    ASSERT_TRUE(PlayUntil([] { return TempGameManager::CutsceneOver; }, 3));
    EXPECT_TRUE(Camera::Main()->Get<CameraCollision>()->enabled());
    EXPECT_EQ(Camera::Main()->farPlane, 150);
    EXPECT_TRUE(HudShown() && gas.color.a == 1 && FindNamed("ChooseYourControl"));
}

TEST_F(Briefing, ATimedEndBeforeTheFirstLineLeavesTheHudOn) {
    Load(5, Concat(kField, "story.ends_after = 1"));
    // Four seconds reach past the time at which the first line would have appeared, so a late
    // start of the briefing would show here as a hidden HUD.
    Play(4);
    EXPECT_TRUE(TempGameManager::CutsceneOver && HudShown() && hands.Find("Pause"));
}

TEST_F(Briefing, ANextBeforeTheFirstLineIsIgnored) {
    Load(5, std::string(kField));
    Step();
    // Called directly, because the button is not on the screen yet. Counter must stay at 0, or the
    // first line would be passed over.
    dialogue().NextButton();
    Play(3.5f);
    EXPECT_EQ(dialogue().Counter, 0);
    EXPECT_EQ(TextOf(dialogue().TextObj), "levelfio");
}

TEST_F(Briefing, OnTheFirstLevelItHasItsShotsTooAndStartsTheTutorial) {
    Load(1, Concat(kField, "story.briefing = [{ path = [[0, 9, 0]] }, { path = [[5, 9, 0]] }]"));
    auto& tutorial = Object::Make("Tutorial").Add<TutorialHandling>();
    // While it is disabled the tutorial does not run by itself, and its Instance is set by hand
    // for the briefing to find. The prompts start inactive, so finding them at the end shows that
    // the last Next switched them on.
    tutorial.SetEnabled(false);
    TutorialHandling::Instance = tutorial;
    (tutorial.ParentTutorialObj = Object::Make("Prompts"))->SetActive(false);
    Play(3.5f);
    EXPECT_TRUE(Near(Eye(), {0, 9, 0}));
    Tap("Next");
    EXPECT_TRUE(Near(Eye(), {5, 9, 0}));
    Tap("Next");
    EXPECT_TRUE(tutorial.MoveTheJoystick && FindNamed("Prompts"));
}

TEST_F(Briefing, AShotWithoutAPathFindsASideFromWhichItsSubjectIsSeen) {
    Load(5, Concat(kField, R"(story.briefing = [{ look = [0, 0], view = "medium", seconds = 2 }, {}]
        scenery = [{ kind = "house", at = [0, -7], size = [30, 9, 7] }])"));
    // The house blocks the view from one side. Four looks, half a second apart, cover the two
    // seconds of the shot: the line from the subject to the camera must be free each time, and the
    // camera more than 10 away.
    for (int i = 0; i < 4; ++i) {
        Play(0.5f);
        EXPECT_FALSE(Physics::CastLine(kOrigin + kUp, kOrigin + Eye()));
        EXPECT_GT(Length(Eye()), 10);
    }
}

TEST_F(Briefing, ItReplacesAnOpeningThatItIsGivenAtOnce) {
    Load(2, cutscene);
    // The handler is still hidden at this point and has not set Instance, so the search must
    // include hidden objects. The opening has to be assigned before the handler starts.
    DialogueHandling& waiting = *FindFirst<DialogueHandling>(Hidden::Include);
    waiting.Cutscene = Object::Make("Opening").AddChild("Sequence").Add<Sequencer>();
    ASSERT_TRUE(PlayUntil([] { return static_cast<bool>(DialogueHandling::Instance); }, 3));
    Step(3);
    EXPECT_FALSE(waiting.Loading->active() || FindNamed("Opening") ||
                 TempGameManager::Instance->Env2->active());
}

TEST_F(Briefing, ACutsceneMustBeWatchedOnceAndCanThenBeSkipped) {
    Load(5, cutscene);
    // At 1.7 seconds the cutscene still runs, without a Skip; at 2.3 it is over and the briefing
    // has taken its place.
    Play(1.7f);
    EXPECT_FALSE(hands.Find("Skip") || hands.Find("Fire") || FindNamed("Briefing"));
    Play(0.6f);
    EXPECT_TRUE(FindNamed("Briefing") && !FindNamed("Cutscene"));

    Load(5, cutscene);
    Tap("Skip");
    EXPECT_TRUE(FindNamed("Briefing") && !FindNamed("Cutscene"));

    // Level 11 has not been watched in this test, but it is recorded as completed, and that also
    // brings up Skip.
    Preferences::WriteInt(Pref::LevelCompleted(11), 1);
    Load(11, cutscene);
    Tap("Skip");
}

TEST_F(Briefing, OneCutsceneHandsOverToAnother) {
    auto& second = Object::Make("Second").Add<Sequencer>();
    // The second sequence and its shot start switched off, so that only the handover can show the
    // shot. The first passes its own object as the one to switch off.
    second.SetEnabled(false);
    (second.spans.emplace_back().object = Object::Make("Shot"))->SetActive(false);
    auto& handover = Object::Make("First").Add<PlayerOtherCutscene>();
    handover.timeline = second.object();
    handover.Deativetimeline = handover.object();
    Step();
    EXPECT_TRUE(FindNamed("Shot") && !FindNamed("First"));
}

using Typewriter = WorldTest;

TEST_F(Typewriter, TypesCharactersNotBytesAndANewLineStopsTheOld) {
    Object& owner = Object::Make("Text");
    auto& label = owner.Add<Label>();
    const auto& sound = owner.Add<SoundSource>();
    auto& typewriter = owner.Add<TypeWriterEffect>();
    typewriter.ShowText("a line that is cut short", label);
    Play(0.35f);
    typewriter.ShowText("前進だ", label);

    std::vector<std::string> shown;
    // A character is due every 0.1 seconds. Starting 0.05 late samples the text midway between two
    // characters, away from the moment of change. The characters take three bytes each in UTF-8,
    // so typing by bytes would show broken ones.
    Play(0.05f);
    for (int i = 0; i < 5; ++i, Play(0.1f)) shown.push_back(label.text());
    EXPECT_EQ(shown, (std::vector<std::string>{"", "前", "前進", "前進だ", "前進だ"}));
    EXPECT_FALSE(sound.enabled());
}

}  // namespace
}  // namespace bw
