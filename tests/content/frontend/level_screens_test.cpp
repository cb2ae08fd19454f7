/*
 * Looks for unreadable or overlapping text on the panels of a level, once per language, on a small
 * and a large screen. The translations are read from disk once for the suite and written into each
 * test's own data by the constructor. Each round then plays a short level through briefing,
 * controls, pause and victory, and looks at each panel after a moment of play. A second, smaller
 * level adds the texts of the waves.
 */
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/platform/display.h"
#include "engine/platform/resources.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/services/localize.h"
#include "pilot/opening.h"
#include "support/level_test.h"
#include "support/readable.h"

namespace bw {
namespace {

/// The briefing, the controls and the panels of a level on foot, in a tank and at a gun, and the rig's
/// controls, in each language but English, whose briefing lines here are their keys.
class LevelScreens : public LevelTest, public testing::WithParamInterface<LanguageFacts> {
protected:
    static void SetUpTestSuite() {
        for (const LanguageFacts& language : kLanguages) {
            const std::string name = Concat("localization/", language.name, ".txt");
            if (language.language == Language::English) continue;
            std::ifstream file(Concat(Resources::DefaultFolder(), '/', name));
            // A file that cannot be opened leaves an empty text here and raises no error at this
            // point.
            files[name] = std::string(std::istreambuf_iterator<char>(file), {});
        }
    }

    LevelScreens() {
        for (const auto& [name, text] : files) WriteData(name, text);
    }

    // The failures do not end the test, so one run reports the faults of all panels, each with its
    // screen size, player and panel.
    void Look(IVec2 screen, std::string_view player, std::string_view panel) {
        for (const std::string& fault : Concatenated(Unreadable(), Overlapping()))
            ADD_FAILURE() << screen.x << "x" << screen.y << " " << player << " " << panel << ": " << fault;
    }

    static inline std::map<std::string, std::string> files;
};

TEST_P(LevelScreens, ReadInFullOnTheSmallestAndTheLargestScreen) {
    // One soldier is the whole objective, so a single counted kill wins the level.
    const std::string mission =
        "squad = { soldiers = { at = [0, 35] } }\n"
        "objective = { kind = 'kill', text = 'objectivekillall' }\n";
    const std::pair<const char*, std::string> players[] = {
        {"on foot", std::string(kField)},
        {"tank", "area = [[-40, -40], [40, 40]]\nplayer = { kind = 'tank', at = [0, -30] }\n"},
        {"gunner", "area = [[-40, -40], [40, 40]]\nplayer = { kind = 'gunner', at = [0, -30] }\n"},
    };
    for (const IVec2& screen : {IVec2{854, 480}, IVec2{3840, 2160}}) {
        for (const auto& [player, file] : players) {
            // Size and language are set before the load, so that the level's panels are built for
            // them.
            Display::SetSize(screen);
            Localize::SetPlayerLanguage(GetParam().language);
            Load(20, file + mission);
            Opening::ToFirstLine([this] { Step(); });
            Play(3);
            Look(screen, player, "briefing");
            Opening::ToPlay([this] { Step(); });
            Play(1);
            Look(screen, player, "controls");
            Tap("Pause");
            Play(1);
            Look(screen, player, "pause");
            Tap("Resume");
            // Counts a kill without a fight. The victory panel may take up to 5 seconds to appear,
            // and if it does not, the test for this language ends here.
            EnemyCount::Instance->CountOne();
            ASSERT_TRUE(PlayUntil(
                [] { return GameOverAndCompleteHandler::Instance->GameComplete->activeInScene(); }, 5));
            Play(2);
            Look(screen, player, "won");
        }
        // With the kit's waves: their counter, the countdown and the call of the wave's release.
        Load(21,
             "area = [[-40, -40], [40, 40]]\nplayer = { kind = 'first-person', at = [0, -30] }\ntime_limit = "
             "3599\n"
             "kit_spawners = { name = 'gate', at = [0, 30], count = 1 }\n"
             "kit_waves = { spawners = 'gate', warmup = 2, waves = {} }\n");
        Opening::ToPlay([this] { Step(); });
        Play(1);
        Look(screen, "first-person", "controls");
        // The warmup lasts 2 seconds. The look at the controls came after 1, with the countdown
        // still running; 1.5 more makes 2.5, just after the release.
        Play(1.5f);
        const Ref<WarmupText> call = FindFirst<WarmupText>();
        // `waveBegins` tells the call of the release from the countdown, which would otherwise
        // pass for it.
        ASSERT_TRUE(call && call->object().activeInScene() && call->waveBegins);
        Look(screen, "first-person", "wave");
    }
}

// GoogleTest puts this name into the test's name, so a language's name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Every, LevelScreens, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
