/*
 * Loads real level files cut short after each line break and checks that a cut either gives a
 * level with something to end it or is refused with one located error. The parameter picks the
 * level, whose whole text is read once and then handed to the loader as ever longer prefixes. The
 * fixture's collected errors decide which of the two checks applies, so they are taken after every
 * load.
 */
#include <fstream>
#include <regex>

#include "content/game_scenes.h"
#include "content/loader/level_loader.h"
#include "engine/core/strings.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/objectives/timer_class.h"
#include "game/level/objectives/wave_mission.h"
#include "game/level/story/tutorial_handling.h"
#include "support/world_test.h"

namespace bw {
namespace {

/// Whether anything stands in the scene that completes the level, or ends it when time runs out.
bool SomethingEndsIt() {
    // Hidden objects count too, because an objective may stand inactive until its turn comes.
    return FindFirst<EnemyCount>(Hidden::Include) || FindFirst<EnemyCount1>(Hidden::Include) ||
           FindFirst<CameraCount>(Hidden::Include) || FindFirst<EggCount>(Hidden::Include) ||
           FindFirst<EnemyTankCount>(Hidden::Include) || FindFirst<TankerCount>(Hidden::Include) ||
           FindFirst<PointsCollection>(Hidden::Include) ||
           FindFirst<KillAllEnemies_EnemiesInstantiatingMission>(Hidden::Include) ||
           FindFirst<TimerClass>(Hidden::Include) || FindFirst<TutorialHandling>(Hidden::Include);
}

/// A level's file cut short after any of its lines, as an editor that stopped saving would leave it.
class LevelCut : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(LevelCut, AtEveryLineEndLoadsALevelThatCanEndOrIsRefusedAtALineOfTheFile) {
    frameTime = 1.0f / 30;
    AddGameScenes();
    const std::string path = LevelPath(GetParam());
    std::ifstream file(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(whole.empty()) << path;
    // The capture is the line number, which is compared with the length of the cut below.
    const std::regex located(Concat(path, ":([0-9]+): .+"));

    int lines = 0, loaded = 0;
    for (size_t end = whole.find('\n'); end != std::string::npos; end = whole.find('\n', end + 1)) {
        ++lines;
        SCOPED_TRACE(Concat(path, " cut after line ", lines));
        LoadLevel(GetParam(), LevelSource{path, whole.substr(0, end + 1)});
        Step(2);
        const std::vector<std::string> errors = TakeErrors();
        if (errors.empty()) {
            ++loaded;
            EXPECT_TRUE(SomethingEndsIt()) << "it loads, and nothing can end it";
            continue;
        }
        // A refusal must report one error, not a trail of faults that follow from the first.
        ASSERT_EQ(errors.size(), 1u) << errors[0];
        std::smatch where;
        ASSERT_TRUE(std::regex_match(errors[0], where, located)) << errors[0];
        const int line = std::stoi(where[1]);
        // An unclosed table or list may be noticed at the end of the text, which is the line after
        // the last one kept, hence the one extra.
        EXPECT_TRUE(line >= 1 && line <= lines + 1) << errors[0];
    }
    // Without this the test would pass even if the loader refused every cut.
    EXPECT_GE(loaded, 1) << "the whole file loads";
    std::cout << path << ": " << loaded << " of " << lines << " cuts load\n";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCut, testing::Values(1, 5, 19, 30), testing::PrintToStringParamName());

}  // namespace
}  // namespace bw
