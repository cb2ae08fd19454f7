/*
 * Drives the level's pause menu through its buttons and keys and checks what changes in time,
 * sound, preferences and the level's objects. The fixture registers a small level, "Field", and an
 * empty "Loading" scene to leave for. Each load of "Field" makes new objects and stores them in
 * `links`, so checks after StartLevel see the new level, while preferences carry over from the one
 * before.
 */
#include "content/frontend/level_menu.h"

#include "content/interface/hud_widgets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/render/quality.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/common/preference_keys.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/enemy_ai.h"
#include "support/menu_test.h"

namespace bw {
namespace {

using Preferences::ReadFloat;
using Preferences::ReadInt;
using Preferences::WriteInt;

class LevelMenuTest : public MenuTest {
protected:
    LevelMenuTest() {
        Scenes::Add({"Loading", [] {}});
        Scenes::Add({"Field", [this] {
                         links = {{Object::Make("Map")},
                                  Object::Make("Fire2"),
                                  Object::Make("Ears"),
                                  Object::Make("Music")};
                         // It starts hidden, so that finding it active later shows that the menu's
                         // setting turned it on.
                         links.secondFireButton->SetActive(false);
                         links.listener->Add<SoundListener>();
                         BuildLevelMenu(links);
                     }});
    }

    void StartLevel() {
        Scenes::Load("Field");
        Step(2);
    }
    bool Hears() const { return links.listener->Get<SoundListener>()->enabled(); }
    // The toggle must be reachable, so the pause panel has to be open; otherwise the reference is
    // null.
    static bool Ticked(std::string_view name) { return Reachable(name)->Get<Toggle>()->on(); }

    LevelMenuLinks links;
};

TEST_F(LevelMenuTest, PauseStopsTimeAndSoundUntilResume) {
    StartLevel();
    Press({"Pause"});
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_FALSE(links.minimaps[0]->active());

    Press({"Resume"});
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_TRUE(links.minimaps[0]->active());
    EXPECT_FALSE(Reachable("Resume"));
}

TEST_F(LevelMenuTest, EscapePausesAndThenLeavesWithTimeRunning) {
    StartLevel();
    // With a look pad present, a key press captures the mouse, so Escape is tried from the state
    // of play with keyboard and mouse.
    Widgets::AddLookPad(Widgets::MakeCanvas("Controls"), "Look");
    Type(Key::W);
    ASSERT_TRUE(Input::MouseCaptured());
    Type(Key::Escape);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(Scenes::CurrentName(), "Field");

    Type(Key::Escape);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    // Pausing set the scale to 0; leaving has to undo that, or the next scene would stand still.
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(LevelMenuTest, RetryAndLeavingWorkInALevelWithoutAPlayerOnFoot) {
    StartLevel();
    // A copy, because the restart overwrites `links`. It turns null when its object is gone, which
    // tells a real reload from a mere resume.
    const Ref<Object> firstMap = links.minimaps[0];
    Press({"Pause", "Restart"});
    Step();
    EXPECT_FALSE(firstMap);
    EXPECT_EQ(Scenes::CurrentName(), "Field");

    Press({"Pause", "Leave"});
    EXPECT_TRUE(Reaches("Loading"));
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(LevelMenuTest, SettingsApplyAtOnceAndAgainInTheNextLevel) {
    StartLevel();
    EXPECT_TRUE(Hears());
    EXPECT_EQ(ReadFloat(Pref::Aim), 0.85f);
    // Right after the start a press of AutoTarget is ignored, as the next test shows, so some play
    // comes first.
    Play(2);
    Press({"Pause", "Sound", "Music", "AutoTarget", "TwoShoot", "Sensitivity", "Resume"});

    // The first pass checks the level in which the settings were changed, the second a freshly
    // loaded one, built with the stored preferences.
    for (int level = 0; level < 2; ++level) {
        EXPECT_FALSE(Hears());
        EXPECT_FALSE(links.music->active());
        EXPECT_TRUE(links.secondFireButton->active());
        // The stored numbers do not share a meaning: 2 is off for sound and music but on for
        // TwoShoot, and AutoTarget is on at 1.
        EXPECT_EQ(ReadInt(Pref::Sound), 2);
        EXPECT_EQ(ReadInt(Pref::Music), 2);
        EXPECT_EQ(ReadInt(Pref::AutoTarget), 1);
        EXPECT_EQ(ReadInt(Pref::TwoShoot), 2);
        // The press moved the slider from the 0.85 read above.
        EXPECT_NEAR(ReadFloat(Pref::Aim), 1.05f, 0.01f);
        StartLevel();
    }
    Press({"Pause"});
    EXPECT_FALSE(Ticked("Sound") || Ticked("Music"));
    EXPECT_TRUE(Ticked("AutoTarget") && Ticked("TwoShoot"));
}

TEST_F(LevelMenuTest, AnIgnoredEarlyChangeOfAutoAimLeavesItsToggleTrue) {
    StartLevel();
    Press({"Pause", "AutoTarget"});
    EXPECT_EQ(ReadInt(Pref::AutoTarget), 0);
    EXPECT_FALSE(Ticked("AutoTarget"));

    Press({"AutoTarget"});
    EXPECT_EQ(ReadInt(Pref::AutoTarget), 1);
    EXPECT_TRUE(Ticked("AutoTarget"));
}

TEST_F(LevelMenuTest, DifficultyIsMilderUntilTheNextSceneStarts) {
    const struct {
        const char* button;
        // Sight distance, then base offset. Hard gives 30 and 0.3 when pressed, and 40 and 0.1
        // once a level has started with it.
        Vec2 atOnce, later;
    } cases[] = {
        {"Hard", {30, 0.3f}, {40, 0.1f}}, {"Medium", {25, 2}, {30, 0.35f}}, {"Easy", {20, 3}, {25, 1}}};
    StartLevel();
    Press({"Pause"});
    for (const auto& [button, atOnce, later] : cases) {
        Press({button});
        EXPECT_TRUE(Near(Vec2{EnemyAI::sightDistance, AttackBehavior::baseOffset}, atOnce)) << button;
        StartLevel();
        EXPECT_TRUE(Near(Vec2{EnemyAI::sightDistance, AttackBehavior::baseOffset}, later)) << button;
        Press({"Pause"});
        // The red label is looked up in the reloaded level, so the choice must have come from the
        // preferences.
        EXPECT_EQ(LabelOf(button).color, Color::Hex(0xff0000));
    }
}

TEST_F(LevelMenuTest, GraphicsButtonsSetTheQuality) {
    StartLevel();
    Press({"Pause"});
    // The stored number is not the quality level: Normal stores 1 for level 0, High stores 2 for
    // level 1. Low comes last, so its zeros have to replace High's values.
    for (const auto& [button, stored, quality] :
         {std::tuple{"Normal", 1, 0}, {"High", 2, 1}, {"Low", 0, 0}}) {
        Press({button});
        EXPECT_EQ(ReadInt(Pref::GraphicsLevel), stored);
        EXPECT_EQ(Quality::Level(), quality);
    }
}

TEST_F(LevelMenuTest, OddPreferencesDoNoHarm) {
    WriteInt(Pref::DifficultLevel, 3);
    WriteInt(Pref::GraphicsLevel, -8);
    WriteInt(Pref::Sound, 77);
    Preferences::WriteString(Pref::Music, "loud");
    Preferences::WriteString(Pref::Points, "many");
    Preferences::WriteFloat(Pref::Aim, 1e9f);
    // No difficulty sets 11, so finding it unchanged shows that the unknown difficulty 3 was
    // passed over.
    EnemyAI::sightDistance = 11;
    StartLevel();

    EXPECT_EQ(EnemyAI::sightDistance, 11);
    // A sound value of 77 counts as off, and the press at the end turns it on; text in place of
    // the music's number leaves music on.
    EXPECT_FALSE(Hears());
    EXPECT_TRUE(links.music->active());
    EXPECT_EQ(LabelOf("Points").text(), "200");
    // The huge sensitivity is cut to 2, and the cut value is written back.
    EXPECT_EQ(ReadFloat(Pref::Aim), 2);
    Press({"Pause", "Sound"});
    EXPECT_TRUE(Hears());
}

}  // namespace
}  // namespace bw
