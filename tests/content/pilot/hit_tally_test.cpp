/*
 * Checks that HitTally, which is told of blows through PlayerHurt, sums up their number and
 * distances and stops counting once the level is won.
 */
#include "pilot/hit_tally.h"

#include "game/level/game_over_and_complete_handler.h"
#include "support/level_test.h"

namespace bw {
namespace {

using HitTallyTest = LevelTest;

TEST_F(HitTallyTest, CountsTheBlowsOfTheFightAndNoneAfterTheLevelIsWon) {
    Enter(3, std::string(kField));
    HitTally tally;
    EXPECT_EQ(tally.Summary(), "hits 0");

    const Vec3 player = kOrigin + Vec3{0, 0, -30};
    // The blows come from 12, 20 and 30 m, so the median is 20. A counted fourth from 40 m would
    // change both the number and the maximum.
    PlayerHurt::Tell({nullptr, player + Vec3{0, 0, 12}, player});
    PlayerHurt::Tell({nullptr, player + Vec3{20, 0, 0}, player});
    PlayerHurt::Tell({nullptr, player + Vec3{0, 0, 30}, player});
    EXPECT_EQ(tally.Summary(), "hits 3: median 20 m, most 30 m, 3 unseen");

    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
    PlayerHurt::Tell({nullptr, player + Vec3{0, 0, 40}, player});
    EXPECT_EQ(tally.Summary(), "hits 3: median 20 m, most 30 m, 3 unseen");
}

}  // namespace
}  // namespace bw
