/*
 * Plays the start of each level that has a file and checks that its places can be reached and that
 * the player is unharmed while the briefing runs. The level numbers come from the folder's
 * listing, so a new file is tested without an edit here. A last test pins the origins of three
 * environments.
 */
#include <filesystem>

#include "content/game_scenes.h"
#include "content/loader/environment.h"
#include "content/loader/level_loader.h"
#include "content/loader/level_plan.h"
#include "engine/platform/resources.h"
#include "engine/ui/image.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/player/player_health.h"
#include "pilot/opening.h"
#include "support/world_test.h"

namespace bw {
namespace {

// Runs while the tests are registered, before a fixture exists. The leading digits of a file name
// give its number, so 03.toml becomes 3, while a name without digits becomes 0.
std::vector<int> LevelsWithFiles() {
    std::vector<int> levels;
    for (const auto& file : std::filesystem::directory_iterator(Resources::DefaultFolder() + "/levels")) {
        levels.push_back(std::atoi(file.path().filename().c_str()));
    }
    // A directory is listed in no fixed order; sorting keeps the order of the tests steady.
    std::ranges::sort(levels);
    return levels;
}

class LevelFile : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(LevelFile, LoadsWithEverythingInReachAndLeavesThePlayerAloneDuringItsBriefing) {
    ASSERT_TRUE(IsLevel(GetParam())) << "a level's file is named by its number";
    frameTime = 1.0f / 30;
    AddGameScenes();
    LoadLevel(GetParam());
    Opening::ToFirstLine([this] { Step(); });
    for (const std::string& fault : FindFirst<LevelPlan>()->FindUnreachable()) ADD_FAILURE() << fault;

    // The first-person rig's death would begin the level again, with a new rig.
    const Ref<FPSPlayer> rig = FPSPlayer::Instance;
    // Some levels may have no such rig, and then its health is not compared.
    const float rigHealth = rig ? rig->hitPoints : 0;
    Play(30);
    EXPECT_EQ(GameOverAndCompleteHandler::Instance->ending(), GameOverAndCompleteHandler::Ending::None);
    for (const Ref<PlayerHealth>& health : FindAll<PlayerHealth>()) EXPECT_EQ(health->HealthBar->fill(), 1);
    // Entered also when a rig appears only later, so a replaced rig fails the test instead of
    // skipping it. With no rig before or after, there is nothing to compare.
    if (rig || FPSPlayer::Instance) {
        ASSERT_TRUE(rig) << "the rig died";
        EXPECT_EQ(rig->hitPoints, rigHealth);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LevelFile, testing::ValuesIn(LevelsWithFiles()),
                         testing::PrintToStringParamName());

using EnvironmentFiles = WorldTest;

TEST_F(EnvironmentFiles, LieAtTheHeightsThatTheRulesAssume) {
    // Height is compared through the whole origin here, and alone for the other two.
    EXPECT_TRUE(Near(EnvironmentData::Read(Environment::Suburbs).origin, {2881.657f, -0.665f, 1251}));
    EXPECT_FLOAT_EQ(EnvironmentData::Read(Environment::Port).origin.y, 3.7f);
    EXPECT_FLOAT_EQ(EnvironmentData::Read(Environment::Industrial).origin.y, -0.843f);
}

}  // namespace
}  // namespace bw
