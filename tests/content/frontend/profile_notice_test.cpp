/*
 * Saves a profile with 31 levels won, spoils its first bytes, and checks what the first screen
 * then tells the player. The constructor prepares the spoiled bytes for each test, and Start puts
 * them back on disk before every damaged run, so one test can go through many languages and screen
 * sizes. The tests compare the notice's labels with the localized text and with the copy that
 * Preferences kept.
 */
#include <fstream>

#include "content/frontend/frontend_scenes.h"
#include "engine/platform/display.h"
#include "game/common/preference_keys.h"
#include "game/level/services/localize.h"
#include "support/menu_test.h"
#include "support/readable.h"
#include "support/scratch_folder.h"

namespace bw {
namespace {

// A file that cannot be opened reads as an empty string, so a kept copy that does not exist fails
// the comparison with the damaged bytes.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The first scene, started on a profile of the whole campaign whose header is garbage.
class ProfileNotice : public MenuTest {
protected:
    ProfileNotice() {
        Preferences::Open(profile.path());
        for (int level = 1; level <= 31; ++level) Preferences::WriteInt(Pref::LevelCompleted(level), 1);
        Restart();
        damaged = Contents(file);
        // The saved file must be at least 100 bytes long, since fill_n does not check the end of
        // the string.
        std::fill_n(damaged.begin(), 100, '\x5a');
    }

    /// A run of the program on the damaged profile, on a device in `language`.
    void Start(Language language, IVec2 screen) {
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(profile.path()))
            std::filesystem::remove_all(entry);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Preferences::Open reads them.
        std::ofstream(file, std::ios::binary) << damaged;
        Display::SetSize(screen);
        Device::SetUserLanguage(language);
        Preferences::Open(profile.path());
        ASSERT_EQ(TakeWarnings().size(), 1u);
        Scenes::Add({"Loading", BuildLoadingScene});
        Scenes::Add({"MainMenu", BuildMainMenuScene});
        Scenes::Load(0);
        Play(1);
        // On a device in another language than English the first screen asks for one.
        if (language != Language::English) Press({NameOf(language)});
        Play(1);
    }

    /// A text of the notice.
    static const std::string& Says(std::string_view name) {
        // The notice must be in the scene, so check NoticeShown before calling this.
        return FindNamed("ProfileNotice")->FindDescendant(name)->Get<Label>()->text();
    }

    static bool NoticeShown() {
        const Ref<Object> notice = FindNamed("ProfileNotice");
        return notice && Ui::Shown(*notice);
    }

    ScratchFolder profile;
    // Its initializer uses profile, which must therefore stay declared above it.
    std::string file = profile.path() + "/profile.db";
    std::string damaged;
};

TEST_F(ProfileNotice, TellsInThePlayersLanguageThatTheProgressIsKeptAsideAndWhereAndFitsTheScreen) {
    for (const auto& [language, name, code] : kLanguages) {
        for (const IVec2& screen : {IVec2{854, 480}, IVec2{3840, 2160}}) {
            SCOPED_TRACE(Concat(name, ' ', screen.x, 'x', screen.y));
            Start(language, screen);
            ASSERT_TRUE(NoticeShown());
            const std::string kept = Preferences::DamagedCopy();
            EXPECT_EQ(Contents(kept), damaged) << "kept byte for byte";
            EXPECT_EQ(Says("Where"), kept);
            EXPECT_EQ(Says("Text"), Localize::GetLocalizedString("profiledamagedtext"));
            // Two empty texts would pass the comparison above.
            EXPECT_FALSE(Says("Text").empty());
            EXPECT_EQ(Localize::currentLanguage, name);
            // The constructor stored 1 for this level.
            EXPECT_EQ(Preferences::ReadInt(Pref::LevelCompleted(1)), 0) << "the game starts afresh";
            for (const std::string& fault : Concatenated(Unreadable(), Overlapping())) ADD_FAILURE() << fault;
        }
    }
}

TEST_F(ProfileNotice, HoldsTheFirstScreenUntilClosedAndIsNotShownAgainInTheSameRun) {
    Start(Language::English, {1280, 720});
    Play(8);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    Press({"Understood"});
    EXPECT_TRUE(Reaches("MainMenu"));
    // No Restart comes before this load, so it still belongs to the run in which the notice was
    // closed.
    Scenes::Load(0);
    Play(1);
    EXPECT_FALSE(NoticeShown());

    // A sound profile has no notice.
    Restart();
    // The damaged bytes are not written again here, so this run opens the profile that the
    // previous one left behind.
    Preferences::Open(profile.path());
    Scenes::Add({"Loading", BuildLoadingScene});
    Scenes::Add({"MainMenu", BuildMainMenuScene});
    Scenes::Load(0);
    Play(1);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(Reaches("MainMenu"));
}

}  // namespace
}  // namespace bw
