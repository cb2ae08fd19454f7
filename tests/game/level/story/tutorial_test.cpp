/*
 * Plays the tutorial of the first level on a small drill field and checks its instructions,
 * pointing hands, buttons, delays and completion. The fixture writes an environment round the
 * practice position, and kDrill names the soldiers and the cover that the steps use. A test enters
 * the level, may jump to a step with SkipTo, waits for the instruction by its localized text and
 * then acts through the same controls as a player. The step flags lie in TutorialHandling, and its
 * Text entries hold the instructions already given.
 */
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/services/localize.h"
#include "game/level/story/tutorial_handling.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/soldiers/character_stats.h"
#include "pilot/soldier_controls.h"
#include "support/level_test.h"

namespace bw {
namespace {

using Ending = GameOverAndCompleteHandler::Ending;

/// The first level on a bare field round the practice position, with the soldiers of its steps.
class Tutorial : public LevelTest {
protected:
    // The names under [tutorial] must match those of the soldiers and the cover above. Some tests
    // remove whole lines by searching for their exact text, so a change of wording or spacing here
    // must be repeated there. The soldiers start more than 22 from the player, well beyond their
    // sight of 10.
    static constexpr std::string_view kDrill = R"(area = [[-30, -30], [30, 30]]
player = { at = [0, -14] }
dog = true
cover = [{ kind = "sandbags", at = [0, 2.4], name = "cover" }]

[[squad]]
orders = "hold"
face = "north"
sight = 10
soldiers = [{ at = [0, 12], name = "bitten" }, { at = [-6, 8], name = "stabbed" }, { at = [6, 8], name = "floored" }]

[tutorial]
dog_attack = "bitten"
stealth_attack = "stabbed"
melee_attack = "floored"
cover = "cover"
)";

    Tutorial() {
        // The origin is the tutorial's fixed practice position, so that [0, 0] in the drill falls
        // on it.
        const Vec3 origin = TutorialHandling::kPracticePosition;
        WriteData("environments/suburbs/environment.toml",
                  Concat("origin = [", origin.x, ',', origin.y, ',', origin.z, "]\nambience = 'suburbs'\n",
                         "scenery = [{ kind = 'ground', at = [0, 0], size = [200, 200] }]\n"));
    }

    static TutorialHandling& tutorial() { return *TutorialHandling::Instance; }
    static std::string Text(std::string_view key) { return Localize::GetLocalizedString(key); }

    /// The instruction on the screen.
    static std::string Shown() {
        // An instruction that does not exist and one that is hidden both read as "", so tests can
        // compare with the empty string in either case.
        const Ref<Object> instruction = FindNamed("Instruction");
        return instruction && Ui::Shown(*instruction) ? instruction->Get<Label>()->text() : "";
    }
    bool WaitFor(std::string_view key, float seconds = 3) {
        // The key must have a text: a missing one reads as "", which an empty screen would match
        // at once.
        return PlayUntil([&] { return Shown() == Text(key); }, seconds);
    }
    static bool Drawn(const Object& element) {
        // An element can be shown while its image is switched off, so both are checked.
        const Ref<Image> image = element.Get<Image>();
        return Ui::Shown(element) && image && image->enabled();
    }
    static int HandsShown() {
        int shown = 0;
        for (const Ref<Object>& hand : tutorial().HandsObj) shown += Drawn(*hand) ? 1 : 0;
        return shown;
    }
    static Ending Outcome() { return GameOverAndCompleteHandler::Instance->ending(); }
    static Object& Player() { return PlayerControl::Instance->object(); }

    /// Sets the tutorial at a step, as a scene may.
    static void SkipTo(TutorialHandling::Step step) {
        // The two opening steps are cleared before the wanted one is set, so that either of them
        // can be the target too. OnlyOnce is raised again to let the tutorial give the instruction
        // of the new step.
        for (const TutorialHandling::Step each :
             {&TutorialHandling::MoveTheJoystick, &TutorialHandling::DragTheFinger}) {
            tutorial().*each = false;
        }
        tutorial().*step = true;
        TutorialHandling::OnlyOnce = true;
    }

    void Drag() {
        // The drag is spread over four frames, with a step after each movement so that the game
        // sees them one by one.
        for (int frame = 0; frame < 4; ++frame) {
            hands.Look({1, 0});
            Step();
        }
    }

    void Walk(Vec3 place, float seconds) {
        // The condition also does the steering: it is run again as time passes, so the aim and the
        // direction follow the player until he is in cover or the time is up. The stick is
        // released afterwards, or he would walk on.
        PlayUntil(
            [&] {
                OnFoot::AimAt(hands, place);  // He faces the cover that he walks into.
                OnFoot::SteerToward(hands, place);
                return StateManager::Instance->inCover;
            },
            seconds);
        hands.Steer({});
    }
};

TEST_F(Tutorial, ShowsEachInstructionWithItsHandAndButtonInTurnAndCompletesTheLevel) {
    Enter(1, std::string(kDrill));
    EXPECT_FALSE(FindNamed("Objectives")->FindChild("Panel")->active())
        << "a level without objectives lists none";
    struct Lesson {
        std::string_view key;
        std::string_view control;  ///< What the hand points at; none for the stick and the look pad.
        // An index into HandsObj, or -1 where no hand is checked.
        int hand;
    };
    const Lesson lessons[] = {
        {"movethejoystick", "Stick", -1},       {"dragthefinger", "", -1},
        {"pressfirebutton", "Fire", 0},         {"presstwogunbutton", "SecondPistol", 1},
        {"pressfirebutton", "Fire", 0},         {"pressjumpbutton", "Dive", 2},
        {"pressswitchbutton", "NextWeapon", 3}, {"pressdogbutton", "Dog", 4},
        {"pressslowbutton", "SlowMotion", 5},   {"pressrunbutton", "Run", 6},
        {"presszoombutton", "Zoom", 7},         {"pressstealthbutton", "Stealth", 8},
        {"pressmeelebutton", "Melee", 9},       {"pressgotocover", "", -1},
    };
    std::vector<std::string_view> seen;
    for (size_t i = 0; i < std::size(lessons); ++i) {
        const Lesson& lesson = lessons[i];
        SCOPED_TRACE(lesson.key);
        // The wait is as long as 12 seconds because the step after the dog's comes about nine
        // seconds after the button.
        ASSERT_TRUE(WaitFor(lesson.key, 12));
        // Added before the check below, so that the control of this lesson may be on the screen.
        // Fire, which is taught twice, is allowed from its first lesson on.
        seen.push_back(lesson.control);
        for (size_t later = i + 1; later < std::size(lessons); ++later) {
            const std::string_view control = lessons[later].control;
            if (!control.empty() && std::ranges::count(seen, control) == 0) {
                EXPECT_FALSE(hands.Find(control)) << control << " comes before its turn";
            }
        }
        if (lesson.hand >= 0) {
            // One hand in all, and the right one: a hand left over from the step before would
            // raise the count to 2.
            EXPECT_EQ(HandsShown(), 1);
            EXPECT_TRUE(Drawn(*tutorial().HandsObj.at(lesson.hand)));
        }

        if (lesson.key == "movethejoystick") {
            hands.Steer({0, 1});
            Step(3);
            hands.Steer({});
        } else if (lesson.key == "dragthefinger") {
            Drag();
        } else if (lesson.key == "pressdogbutton") {
            // The view turns to the soldier; a few steps that way put him before the player.
            hands.Steer({0, 1});
            ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Dog")); }, 3));
            hands.Steer({});
            Tap("Dog");
        } else if (lesson.key == "pressstealthbutton") {
            const Object& victim = *tutorial().EnemyForStealthAttack;
            // This puts the player 1.2 behind the victim's back, where the Stealth button appears.
            Player().SetPosition(victim.position() - victim.forward() * 1.2f);
            ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Stealth")); }, 2));
            Tap("Stealth");
        } else if (lesson.key == "pressgotocover") {
            Walk(tutorial().CoverObj->position(), 4);
            EXPECT_TRUE(StateManager::Instance->inCover);
        } else if (lesson.key == "pressrunbutton") {
            Tap("Run");  // He runs from the start, so that this makes him walk,
            EXPECT_TRUE(WaitFor("pressrunbutton", 0)) << "and only running moves the tutorial on";
            Tap("Run");
        } else {
            Tap(lesson.control);
        }
    }
    // Completion follows about four seconds after taking cover, so five are enough.
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 5));
}

TEST_F(Tutorial, TheInstructionStandsOnlyOverPlayAndItsPlateOnlyUnderAnInstruction) {
    // Load stops short of play, with the briefing up, whereas Enter below goes on into play.
    Load(1, std::string(kDrill));
    const Object& plate = *FindNamed("Prompt");
    Step(10);
    EXPECT_FALSE(Drawn(plate)) << "an empty plate stands behind the briefing";
    Enter(1, std::string(kDrill));
    ASSERT_TRUE(WaitFor("movethejoystick"));
    // Looked up again, because plate refers to the object of the level loaded before.
    EXPECT_TRUE(Drawn(*FindNamed("Prompt")));

    Tap("Pause");
    Step(2);
    EXPECT_EQ(Shown(), "") << "it shows through the pause";
    Tap("Resume");
    Step(2);
    EXPECT_EQ(Shown(), Text("movethejoystick"));

    SkipTo(&TutorialHandling::StealthAttack);
    tutorial().MoveTheJoystick = false;
    ASSERT_TRUE(WaitFor("pressstealthbutton"));
    const Object& victim = *tutorial().EnemyForStealthAttack;
    Player().SetPosition(victim.position() - victim.forward() * 1.2f);
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Stealth")); }, 2));
    Tap("Stealth");
    // The close-up has no main camera, and that is how the test knows that it has begun.
    ASSERT_TRUE(PlayUntil([] { return !Camera::Main(); }, 3));
    EXPECT_EQ(Shown(), "") << "it stays up in the close-up";
}

TEST_F(Tutorial, AfterAKeyTheInstructionNamesTheKeysAndTheStickItsOwnAndATouchBringsBackTheScreensWords) {
    Enter(1, std::string(kDrill));
    ASSERT_TRUE(WaitFor("movethejoystick"));
    const Object& stickKeys = *FindNamed("Stick")->FindChild("Key");
    EXPECT_FALSE(Ui::Shown(stickKeys));
    // One key pressed and released, with a step for each, is enough to change the wording from
    // touch to keys.
    for (const bool down : {true, false}) {
        Input::Post(KeyEvent{Key::K, down});
        Step();
    }
    EXPECT_TRUE(WaitFor("movethejoystick_keys", 6));
    // If both wordings were the same, the wait above would pass without any change.
    EXPECT_NE(Text("movethejoystick_keys"), Text("movethejoystick"));
    EXPECT_TRUE(Ui::Shown(stickKeys));
    EXPECT_EQ(stickKeys.FindChild("Text")->Get<Label>()->text(), "W A S D");

    for (const auto kind : {FingerEvent::Kind::Down, FingerEvent::Kind::Up}) {
        // A touch near the middle of the screen, whatever its size, brings the first wording back.
        Input::Post(FingerEvent{kind, 7, Vec2(Display::Size()) * Vec2{0.5f, 0.6f}});
        Step();
    }
    EXPECT_TRUE(WaitFor("movethejoystick", 6));
    EXPECT_FALSE(Ui::Shown(stickKeys));

    SkipTo(&TutorialHandling::ShootTheTarget);
    tutorial().MoveTheJoystick = false;
    for (const bool down : {true, false}) {
        Input::Post(KeyEvent{Key::K, down});
        Step();
    }
    EXPECT_TRUE(WaitFor("pressfirebutton_keys"));
    // The step is changed by hand here. The keys are still the last input, so this reaches the
    // case of an instruction without a "_keys" text, which falls back to the plain one.
    tutorial().ShootTheTarget = false;
    tutorial().GoToCover = true;
    TutorialHandling::OnlyOnce = true;
    EXPECT_TRUE(WaitFor("pressgotocover")) << "a line that needs no keys has none of its own";
}

TEST_F(Tutorial, AMoveShowsTheNextInstructionASecondLaterAndADragWithinItSkipsThatOne) {
    Enter(1, std::string(kDrill));
    ASSERT_TRUE(WaitFor("movethejoystick"));
    hands.Steer({0, 1});
    Step();
    hands.Steer({});
    // The next instruction is due one second after the move: its entry is still empty at 0.9 and
    // filled at 1.1.
    Play(0.9f);
    EXPECT_EQ(tutorial().Text[1], "");
    Play(0.2f);
    EXPECT_EQ(tutorial().Text[1], Text("dragthefinger"));

    Enter(1, std::string(kDrill));
    ASSERT_TRUE(WaitFor("movethejoystick"));
    hands.Steer({0, 1});
    Step();
    hands.Steer({});
    // Half a second is inside that delay, so the drag counts before its instruction has been
    // given, and the tutorial goes straight on to Fire.
    Play(0.5f);
    Drag();
    EXPECT_TRUE(WaitFor("pressfirebutton"));
    EXPECT_EQ(tutorial().Text[1], "") << "the instruction to drag is never shown";
}

TEST_F(Tutorial, TwoQuickPressesOfFireMoveItOnOnce) {
    Enter(1, std::string(kDrill));
    SkipTo(&TutorialHandling::ShootTheTarget);
    ASSERT_TRUE(WaitFor("pressfirebutton"));
    Tap("Fire");
    // The second press comes before the next step asks for anything. It must not count for
    // ShootTheTarget2, which Fire also completes, or a lesson would be lost.
    Tap("Fire");
    EXPECT_TRUE(tutorial().TwoGunAndFire);
    EXPECT_FALSE(tutorial().ShootTheTarget || tutorial().ShootTheTarget2 || tutorial().JumpButton);
}

TEST_F(Tutorial, TheDogStepLeavesTheDogNineSecondsAndWithoutTheDogTheSwitchLeadsToSlowMotion) {
    Enter(1, std::string(kDrill));
    SkipTo(&TutorialHandling::DogAttackButton);
    ASSERT_TRUE(WaitFor("pressdogbutton"));
    hands.Steer({0, 1});
    ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Dog")); }, 3));
    hands.Steer({});
    Tap("Dog");
    // Together the two waits make 9.1 seconds, so the next instruction must appear between 8.6 and
    // 9.1 after the button.
    Play(8.6f);
    EXPECT_EQ(tutorial().Text[8], "");
    Play(0.5f);
    EXPECT_EQ(tutorial().Text[8], Text("pressslowbutton"));
    EXPECT_FALSE(tutorial().EnemyForDogAttack->Get<CharacterStats>()->health > 0) << "the dog had its time";

    std::string withoutDog(kDrill);
    // Both lines have to go, since a soldier for the dog without a dog makes the level data
    // invalid.
    for (const std::string_view line : {"dog = true\n", "dog_attack = \"bitten\"\n"}) {
        withoutDog.erase(withoutDog.find(line), line.size());
    }
    Enter(1, withoutDog);
    SkipTo(&TutorialHandling::ChangeWeapon);
    ASSERT_TRUE(WaitFor("pressswitchbutton"));
    tutorial().DogAttackButton = true;  // As a scene may leave it: without the dog the switch clears it.
    Tap("NextWeapon");
    EXPECT_TRUE(PlayUntil([&] { return tutorial().Text[8] == Text("pressslowbutton"); }, 1.2f));
    EXPECT_FALSE(tutorial().DogAttackButton);
}

TEST_F(Tutorial, TheLevelIsCompleteFourSecondsAfterThePlayerTakesCoverOrSixAfterTheStepWithoutIt) {
    Enter(1, std::string(kDrill));
    SkipTo(&TutorialHandling::GoToCover);
    ASSERT_TRUE(WaitFor("pressgotocover"));
    Walk(tutorial().CoverObj->position(), 4);
    ASSERT_TRUE(StateManager::Instance->inCover);
    // Completion is due at four seconds: not yet at 3.7, and by 4.3 at the latest.
    Play(3.7f);
    EXPECT_EQ(Outcome(), Ending::None);
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 0.6f));

    Enter(1, std::string(kDrill));
    SkipTo(&TutorialHandling::GoToCover);
    // One step lets the tutorial begin the cover step before the time is measured. The player
    // stays where he is, so the level must end by itself between 5.8 and 6.2 seconds.
    Step();
    Play(5.8f);
    EXPECT_EQ(Outcome(), Ending::None);
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 0.4f));
}

TEST_F(Tutorial, AFileWithoutTheSoldierOfAStepTheCoverOrTheDogOfTheDogsStepIsRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"dog_attack = \"bitten\"\n", "with the dog, the tutorial needs a soldier for \"dog_attack\""},
        {"dog = true\n", "there is no dog to send at him"},
        {"stealth_attack = \"stabbed\"\n", "the tutorial needs \"stealth_attack\""},
        {"melee_attack = \"floored\"\n", "the tutorial needs \"melee_attack\""},
        {"cover = \"cover\"\n", "the tutorial needs \"cover\""},
    };
    // Each round takes one line out of a fresh copy of the drill, so exactly one error is
    // expected. Without "dog = true" the soldier for the dog remains, which gives a different
    // message from a dog without a soldier.
    for (const auto& [line, fault] : cases) {
        std::string file(kDrill);
        file.erase(file.find(line), line.size());
        Load(1, file);
        const std::vector<std::string> errors = TakeErrors();
        // An assertion that stops the test, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(fault), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace bw
