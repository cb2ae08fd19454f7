/*
 * Walks through the menus in each language and at several screen sizes, and reports text that
 * cannot be read in full or that overlaps. Start empties the profile folder and loads the first
 * scene again, so each walk begins from the same state, and the checks then run on whatever panel
 * the last press opened.
 */
#include <filesystem>
#include <string>

#include "engine/platform/display.h"
#include "game/level/services/localize.h"
#include "support/frontend_test.h"
#include "support/readable.h"

namespace bw {
namespace {

class Screens : public FrontendTest, public testing::WithParamInterface<LanguageFacts> {
protected:
    /// A new player, each time.
    void Start(IVec2 screen) {
        Restart();
        Display::SetSize(screen);
        for (const auto& entry : std::filesystem::directory_iterator(profile.path()))
            std::filesystem::remove_all(entry);
        Boot();
        Localize::SetPlayerLanguage(GetParam().language);
        Scenes::Load(0);
    }
};

TEST_P(Screens, EveryMenuReadsInFullAtEveryScreenSize) {
    for (const IVec2& screen : {IVec2{854, 480}, IVec2{1024, 768}, IVec2{2560, 1080}, IVec2{3840, 2160}}) {
        Start(screen);
        const auto look = [&](std::string_view panel) {
            Play(1.5f);
            // Each fault is a failure of its own that does not stop the test, so one run lists
            // them all.
            for (const std::string& fault : Concatenated(Unreadable(), Overlapping()))
                ADD_FAILURE() << screen.x << "x" << screen.y << " " << panel << ": " << fault;
        };
        look("main");
        for (const char* panel : {"Settings", "Language", "Quit"}) {
            Press({panel});
            look(panel);
            // Each of these panels is opened from the main menu, so the walk begins anew after
            // each.
            Start(screen);
        }
        // These presses build on one another, so their order matters and no Start comes between
        // them.
        for (const char* press :
             {"Play", "PlayChapter", "SelectPrimary", "SelectPistol", "SelectDifficulty"}) {
            Press({press});
            look(press);
        }
    }
}

TEST_P(Screens, TheHintOnPointsLeavesNoWordAloneOnALine) {
    for (const IVec2& screen : {IVec2{854, 480}, IVec2{1280, 720}, IVec2{3840, 2160}}) {
        Start(screen);
        // The emptied profile cannot pay for the second primary, so the press on buy brings up the
        // hint with its Close button.
        Press({"Play", "PlayChapter", "NextPrimary", "BuyPrimary"});
        ASSERT_TRUE(Appears("Close"));
        Play(0.5f);
        for (const std::string& fault : Concatenated(Unreadable(), LoneWords(*FindNamed("ScorePanel"))))
            ADD_FAILURE() << screen.x << "x" << screen.y << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Screens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
