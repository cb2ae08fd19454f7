/*
 * Walks through the main menu as a player would, by pressing named buttons, and checks which
 * scene, panel or preference results. Reboot stands between two sessions: what holds after it must
 * have come from the stored preferences. Complete sets up progress without playing, and a few
 * tests call a handler directly to try what the buttons on screen would not allow or to repeat a
 * choice quickly. The last test needs no menu and compares the chapters' pictures.
 */
#include <filesystem>
#include <fstream>

#include "content/frontend/pictures/chapter_pictures.h"
#include "engine/platform/display.h"
#include "engine/platform/resources.h"
#include "engine/render/quality.h"
#include "game/frontend/adjusting_everything_according_to_system_setting.h"
#include "game/frontend/button_script.h"
#include "game/frontend/chapters/chapters.h"
#include "game/frontend/chapters/level_button_handler.h"
#include "game/level/services/pontal_demo_script.h"
#include "support/frontend_test.h"

namespace bw {
namespace {

using Preferences::ReadInt;
using Preferences::WriteInt;
using Menus = FrontendTest;

TEST_F(Menus, ANewPlayerPassesEveryPanelOnceAndLaterOnlyTheShop) {
    // This much memory preselects High, which is why the quality ends at 5 though no graphics
    // choice is pressed, only the button that confirms it.
    Device::SetMemoryMegabytes(4000);
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "Hard", "SelectDifficulty",
           "SelectGraphics"});
    ASSERT_TRUE(Reaches("SuburbsEnv"));
    EXPECT_EQ(ReadInt(Pref::LevelSelected), 1);
    EXPECT_EQ(ReadInt(Pref::WeaponSelectedIndex), 1);
    EXPECT_EQ(ReadInt(Pref::SWeaponSelectedIndex), 1);
    EXPECT_EQ(ReadInt(Pref::DifficultLevel), 2);
    EXPECT_EQ(Quality::Level(), 5);

    // With two levels completed the carousel offers the third. The difficulty and graphics panels
    // do not come again, so the pistol's button leads straight into the level.
    Complete(2);
    Reboot();
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol"});
    EXPECT_TRUE(Reaches("IndustrialEnv"));
    EXPECT_EQ(ReadInt(Pref::LevelSelected), 3);
}

TEST_F(Menus, EveryWayBackCanBeTakenForwardAgain) {
    // The three Backs undo SelectPrimary, PlayChapter and Play, in that order, and so end at the
    // main menu.
    Press({"Play", "Back", "Play", "PlayChapter", "SelectPrimary", "Back", "Back", "Back"});
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol"});
    EXPECT_TRUE(Appears("SelectDifficulty"));
}

TEST_F(Menus, OneMoveUnlocksLevelTwoWhichSkipsTheShopAndNoMore) {
    Press({"Play"});
    ASSERT_TRUE(Appears("PlayChapter"));
    EXPECT_FALSE(Reachable("PreviousChapter"));
    // Cards count from 0, so this is the second one, still locked before the first move.
    EXPECT_FALSE(IsCardUnlocked(1));

    Press({"NextChapter", "NextChapter"});
    Play(1);
    EXPECT_FALSE(Reachable("PlayChapter"));
    EXPECT_TRUE(FindNamed("FirstCard")->FindChild("Lock")->active());
    // Calls the handler directly, past the missing button, to show that a locked card selects
    // nothing: the level stays 0.
    LevelButtonHandler::Instance->CityLevel_1();
    EXPECT_EQ(ReadInt(Pref::LevelSelected), 0);

    // One card back from the third is the second. Its level starts at once, without the weapon
    // panels.
    Press({"PreviousChapter", "PlayChapter"});
    EXPECT_TRUE(Reaches("PortEnvironment"));
    EXPECT_EQ(ReadInt(Pref::LevelSelected), 2);
    EXPECT_EQ(ReadInt(Pref::NewUser), 0);
}

TEST_F(Menus, NextOpensTheCarouselOnTheFirstChapterNotCompleted) {
    // The menu has to be up before its handler is called directly.
    ASSERT_TRUE(Appears("Play"));
    for (const auto& [completed, title] :
         {std::pair{9, "Biscuit Stands Guard"}, {31, "Port Marlow Is Free"}}) {
        Complete(completed);
        ButtonScript::Instance->NextButton();
        Play(2);
        EXPECT_EQ(LabelOf("ChapterTitle").text(), title);
        EXPECT_EQ(LabelOf("Corner").text(), ToText(completed + 1));
        EXPECT_EQ(static_cast<bool>(Reachable("NextChapter")), completed < 31);
        EXPECT_EQ(static_cast<bool>(Reachable("PlayChapter")), completed < 31);
    }
}

TEST_F(Menus, AForeignDeviceAsksForTheLanguageOnceAndTheMenuCanChangeIt) {
    Device::SetUserLanguage(Language::Other);
    Play(6);
    // After 6 seconds the loading scene is still there, because it waits for a language to be
    // picked.
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    EXPECT_EQ(LabelOf("Heading").text(), "اللغة");
    Press({"German"});
    ASSERT_TRUE(Appears("Play"));
    EXPECT_EQ(LabelOf("Play").text(), "Spielen");

    Reboot();
    // The device's language has changed, yet the stored German wins and nothing is asked.
    Device::SetUserLanguage(Language::French);
    ASSERT_TRUE(Appears("Play"));
    EXPECT_EQ(LabelOf("Play").text(), "Spielen");
    Press({"Language", "Arabic", "Play"});
    Play(2);
    // The chapter's number follows the language too: this is the digit 1 as Arabic writes it.
    EXPECT_EQ(LabelOf("Corner").text(), "١");
    EXPECT_EQ(ReadInt(Pref::Locale), 1);
}

TEST_F(Menus, MusicStaysOffAfterARestart) {
    Press({"Settings", "Music", "Done"});
    Reboot();
    ASSERT_TRUE(Appears("Play"));
    // Checked before Settings is opened, because a control there has the same name.
    EXPECT_FALSE(FindNamed("Music"));
    Press({"Settings", "Music", "Done"});
    EXPECT_TRUE(FindNamed("Music"));
}

TEST_F(Menus, QuitAsksFirstAndTheBackKeyLeavesOneAdsManager) {
    Press({"Quit", "No"});
    ASSERT_TRUE(Appears("Play"));
    EXPECT_FALSE(Device::QuitRequested());

    // Taken before Escape reloads the scene. The comparison at the end then shows that this same
    // manager survived and that the reload added no second one.
    const Ref<PontalDemoScript> ads = PontalDemoScript::Instance();
    Type(Key::Escape);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    Press({"Quit", "Yes"});
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_EQ(FindAll<PontalDemoScript>(), std::vector{ads});
}

TEST_F(Menus, MemoryPicksTheQuality) {
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"});
    ASSERT_TRUE(Appears("SelectGraphics"));
    // Neighbouring values pin the limits to the megabyte. 1500 is a case of its own: it gets High,
    // while 1499 gets Low and 1501 Normal.
    for (const auto& [megabytes, button, quality] : {std::tuple{1499, "Low", 0},
                                                     {1500, "High", 5},
                                                     {1501, "Normal", 0},
                                                     {2499, "Normal", 0},
                                                     {2500, "High", 5}}) {
        Device::SetMemoryMegabytes(megabytes);
        FindFirst<AdjustingEverythingAccordingToSystemSetting>()->SettingQuality();
        EXPECT_EQ(Quality::Level(), quality) << megabytes;
        // Low and Normal both give quality 0, so the red label is what tells them apart.
        EXPECT_EQ(LabelOf(button).color, Color::Hex(0xff0000)) << megabytes;
    }
}

TEST_F(Menus, BothGraphicsPanelsNameTheSameChoicesAlike) {
    const auto texts = [](std::initializer_list<Ref<Object>> buttons) {
        std::vector<std::string> shown;
        for (const Ref<Object>& button : buttons) shown.push_back(button->GetInTree<Label>()->text());
        return shown;
    };
    Press({"Settings"});
    const ButtonScript& settings = *FindFirst<ButtonScript>();
    // The fields' names are one step above the words on the buttons: NormalButton reads "Low" and
    // UltraButton "High". The texts are copied as strings, because `settings` must not be used
    // after the reboot.
    const std::vector<std::string> inSettings =
        texts({settings.NormalButton, settings.HighButton, settings.UltraButton});
    EXPECT_EQ(inSettings, (std::vector<std::string>{"Low", "Normal", "High"}));

    Reboot();
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"});
    ASSERT_TRUE(Appears("SelectGraphics"));
    const auto& chooser = *FindFirst<AdjustingEverythingAccordingToSystemSetting>();
    EXPECT_EQ(texts({chooser.LowButton, chooser.NormalButton, chooser.HighButton}), inSettings);
}

TEST_F(Menus, OnlyThreeScreenSizesAreDrawnSmaller) {
    // Each row is the screen's size and the size drawn. A 1920 by 1080 screen keeps its size,
    // while 1920 by 1000 is drawn at 1600 by 900.
    for (const auto& [screenSize, picture] : {std::pair<IVec2, IVec2>{{1280, 720}, {1024, 576}},
                                              {{1920, 1000}, {1600, 900}},
                                              {{1920, 1080}, {1920, 1080}},
                                              {{2560, 1440}, {1920, 1080}}}) {
        Display::SetSize(screenSize);
        // The size is applied when the first scene starts, so each row loads it again.
        Scenes::Load(0);
        Step();
        EXPECT_EQ(Display::RenderSize(), picture);
    }
}

TEST_F(Menus, OnlyAnHttpsAddressGetsAButton) {
    const ScratchFolder data;
    // The new folder replaces the whole resource folder, so the translations have to come along.
    std::filesystem::copy(Resources::PathOf("localization"), data.path() + "/localization");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the folder is switched.
    std::ofstream(data.path() + "/settings.toml") << "[store]\n"
                                                     "game_page = 'https://store.example/game'\n"
                                                     "maker_page = 'file:///etc/passwd'\n";
    Resources::SetFolder(data.path());
    Press({"RateUs", "No"});
    EXPECT_TRUE(Appears("Play"));
    EXPECT_FALSE(FindNamed("More"));
    // The refused address stands on the third line of the file written above, which the message
    // has to name.
    EXPECT_EQ(TakeErrors(),
              std::vector{data.path() + "/settings.toml:3: store.maker_page must be an https address"});
}

TEST_F(Menus, AProfileOfNonsenseStillLeadsIntoALevel) {
    WriteInt(Pref::Locale, 9999);
    WriteInt(Pref::PanelNumber, 7);
    WriteInt(Pref::LevelSelected, -4);
    WriteInt(Pref::LevelName, 3);
    WriteInt(Pref::NewUser, -1);
    WriteInt(Pref::PistolBought(5), 1);
    WriteInt(Pref::PrimaryBought(3), 12);
    Preferences::WriteFloat(Pref::Points, -kInfinity);
    // Text where a number belongs does not count as a completed level, and the level of -4 is not
    // kept either: the game starts at level 1.
    Preferences::WriteString(Pref::LevelCompleted(7), "1");
    Press({"Play", "PlayChapter", "SelectPrimary", "SelectPistol"});
    EXPECT_TRUE(Reaches("SuburbsEnv"));
    EXPECT_EQ(ReadInt(Pref::LevelSelected), 1);
    EXPECT_EQ(ReadInt(Pref::SWeaponSelectedIndex), 1);
}

TEST(ChapterPictures, NoTwoAreAlike) {
    std::vector<std::vector<Rgba8>> seen;
    for (int card = 0; card < kCardCount; ++card) {
        // Drawn small to keep the comparison quick to run; cards that differ only in details lost
        // at 76 by 34 would count as alike.
        const Bitmap picture = ChapterPicture(card)->draw({76, 34});
        EXPECT_EQ(std::ranges::count(seen, picture.pixels), 0) << card;
        seen.push_back(picture.pixels);
    }
}

}  // namespace
}  // namespace bw
