/*
 * Whole skirmishes are played by a Pilot, who acts through the BeforeFrame hook. Begin() loads the
 * scene for a seed with a blank pilot, the test then teaches him skills, and PlayUntil runs the
 * game until a predicate holds. Outcomes are read from the enemy counter and from the fill of the
 * player's health bar.
 */
#include <set>

#include "content/game_scenes.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/common/preference_keys.h"
#include "game/level/objectives/objective_counters.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/soldiers/character_stats.h"
#include "pilot/pilot.h"
#include "pilot/soldier_controls.h"
#include "support/world_test.h"

namespace bw {
namespace {

class PilotSkirmishTest : public WorldTest {
protected:
    void Begin(std::uint64_t seed) {
        Restart(seed);
        frameTime = 1.0f / 30;
        // Drops whatever the pilot learned for the last seed, so skills have to be taught after
        // Begin().
        pilot = Pilot();
        AddGameScenes();
        Preferences::WriteInt(Pref::WeaponSelectedIndex, 1);
        Scenes::Load("Skirmish");
        Step();
    }

    static float Health() { return PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill(); }

    Pilot pilot;

private:
    void BeforeFrame() override { pilot.Act(); }
};

TEST_F(PilotSkirmishTest, HeWinsOnTenSeedsWithBodyHeadAndBackHits) {
    std::set<std::string> struck;
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Begin(seed);
        pilot.LearnToFight();
        ASSERT_EQ(EnemyCount::Instance->Counter, 10);
        // Besides deciding the end, this predicate collects hits whenever it is polled. A struck
        // object with CharacterStats is filed as "body", any other under its own name.
        const auto over = [&] {
            const std::optional<Hit>& hit = HandleShooting::Instance->hit;
            if (hit && hit->object)
                struck.insert(hit->object->Get<CharacterStats>() ? "body" : hit->object->name());
            return EnemyCount::Instance->Counter <= 0 || Health() <= 0;
        };
        EXPECT_TRUE(PlayUntil(over, 240));
        // The predicate also accepts a counter below zero, so a kill counted twice shows up here,
        // where exactly 0 is required.
        Play(1);
        EXPECT_GT(Health(), 0);
        EXPECT_EQ(EnemyCount::Instance->Counter, 0);
    }
    for (const char* part : {"body", "Head", "EnemyBack"}) EXPECT_TRUE(struck.contains(part)) << part;
}

TEST_F(PilotSkirmishTest, OneWhoStandsInTheOpenDies) {
    class Loiter final : public Skill {
        bool Play(Hands& hands) override {
            if (OnFoot::Position().z < 12) hands.Steer({0, 1});
            return true;
        }
    };
    Begin(1);
    pilot.Learn(std::make_unique<Loiter>());
    EXPECT_TRUE(PlayUntil([] { return Health() <= 0; }, 300));
    Play(3);
    EXPECT_EQ(EnemyCount::Instance->Counter, 10);
}

}  // namespace
}  // namespace bw
