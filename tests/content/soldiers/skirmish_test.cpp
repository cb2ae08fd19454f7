/*
 * Follows one fight from a quiet patrol to the player's death, reading the soldiers' shared list
 * and the counter of enemies as it goes.
 */
#include "content/level/skirmish.h"

#include <set>

#include "game/level/objectives/objective_counters.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "support/yard_test.h"

namespace bw {
namespace {

using Skirmish = YardTest;

TEST_F(Skirmish, TheSquadPatrolsUntilThePlayerComesAndThenKillsHimInTheOpen) {
    Enter(1, 1, kSkirmishScene);
    // A reference to the live list, so its size further down is the size at that moment.
    const std::vector<Ref<EnemyAI>>& soldiers = EnemiesManager::Instance->AllEnemies;
    EXPECT_EQ(EnemyCount::Instance->Counter, 10);
    const Vec3 start = soldiers.front()->object().position();
    Play(8);
    EXPECT_GT(Distance(soldiers.front()->object().position(), start), 4);
    for (const Ref<EnemyAI>& soldier : soldiers)
        EXPECT_FALSE(soldier->charStats->alert) << soldier->object().name();

    WalkTo({3.5f, 0, 12});
    WalkTo({3.5f, 0, 19});
    // Holds serial numbers, so a soldier who stays in cover for many frames is counted once.
    std::set<std::uint64_t> sheltered;
    // Does two jobs each time it is asked: it notes who is in cover, then tells whether the
    // player's stats are gone.
    const auto dead = [&] {
        for (const Ref<EnemyAI>& soldier : soldiers) {
            if (soldier->charStats->hasCover) sheltered.insert(soldier->serial());
        }
        return !PlayerControl::Instance->Get<CharacterStats>();
    };
    EXPECT_TRUE(PlayUntil(dead, 120));
    // Fourteen are listed though the counter stands at 10: the list and the count are not the same
    // set.
    EXPECT_EQ(soldiers.size(), 14u);
    EXPECT_GE(sheltered.size(), 2u);
    EXPECT_EQ(EnemyCount::Instance->Counter, 10);
    Play(10);  // They are left without a target, which must log no fault.
}

}  // namespace
}  // namespace bw
