/*
 * Gives a level test a small data folder of its own and plays levels from text on it. The
 * constructor fills that folder, points Resources at it and registers the scenes; Load then starts
 * a level, and Enter also takes it through the opening. Presses go through the shared hands, which
 * act before each frame that Step plays.
 */
#include "support/level_test.h"

#include <fstream>

#include "content/loader/environment.h"
#include "content/loader/level_loader.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "game/level/services/localize.h"
#include "game/level/story/dialogue_keys.h"
#include "pilot/opening.h"

namespace bw {
namespace {

// Reads the table from whatever folder Resources has at the time, so it must run before the
// scratch folder takes over. Texts that are not dialogue keep their English wording.
std::string EnglishWithKeysAsLines() {
    LanguageTable texts = ParseLanguageFile(Resources::Read("localization/English.txt").value(), "English");
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int line = 0; line < DialogueLineCount(level); ++line) {
            texts[std::string(DialogueKey(level, line))] = DialogueKey(level, line);
        }
    }
    std::string file;
    for (const auto& [key, text] : texts) file += Concat(key, '=', text, '\n');
    return file;
}

}  // namespace

LevelTest::LevelTest() {
    frameTime = 1.0f / 30;
    WriteData("localization/English.txt", EnglishWithKeysAsLines());
    WriteData("settings.toml", Resources::Read("settings.toml").value());
    for (const Environment environment : {Environment::Suburbs, Environment::Port, Environment::Industrial}) {
        WriteData(Concat("environments/", FolderOf(environment), "/environment.toml"),
                  Concat("origin = [", kOrigin.x, ',', kOrigin.y, ',', kOrigin.z, "]\nambience = 'port'\n",
                         "scenery = [{ kind = 'ground', at = [0, 0], size = [200, 200] }]\n"));
    }
    // The reads above need the folder that was set before, so the switch comes after them.
    Resources::SetFolder(data_.path());
    Localize::SetPlayerLanguage(Language::English);
    Scenes::Add({"MainMenu", [] {}});
    AddLevelScenes();
}

void LevelTest::Load(int level, std::string text) {
    LoadLevel(level, LevelSource{"level.toml", std::move(text)});
    Step();
    hands = {};  // They remember the last scene's controls for a while.
}

void LevelTest::Enter(int level, std::string text) {
    Load(level, std::move(text));
    Opening::ToPlay([this] { Step(); });
}

void LevelTest::Tap(std::string_view control) {
    EXPECT_TRUE(hands.Tap(control)) << control << " cannot be reached";
    Step(3);
}

void LevelTest::WriteData(const std::string& name, std::string_view text) const {
    const std::filesystem::path path = std::filesystem::path(data_.path()) / name;
    // An ofstream makes no folders, so those within the name must exist first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace bw
