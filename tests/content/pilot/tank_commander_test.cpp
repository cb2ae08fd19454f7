#include "pilot/vehicles/tank_commander.h"

#include "game/level/game_over_and_complete_handler.h"
#include "support/level_test.h"

namespace bw {
namespace {

class TankCommanderTest : public LevelTest {
protected:
    /// Plays him until the level is won, for at most `seconds`.
    bool WinsWithin(float seconds) {
        const auto won = [] {
            return GameOverAndCompleteHandler::Instance->ending() == GameOverAndCompleteHandler::Ending::Won;
        };
        for (int frame = 0; frame < Round(seconds * 30) && !won(); ++frame) {
            commander.Play(hands);
            Step();
        }
        return won();
    }

    TankCommander commander;
};

TEST_F(TankCommanderTest, DrivesOnTowardADepotWhenTheCratesBeforeHimTakeHisShells) {
    // The line of his barrel clears the crates just before his hull, but every shell bursts on them: from
    // where he stands he would fire at the depot, 26 m on, until the time ran out.
    Enter(20,
          "area = [[-40, -40], [40, 40]]\nplayer = { kind = 'tank', at = [0, -30] }\ntime_limit = 3599\n"
          "cover = [{ kind = 'crates', at = [0, -26], face = 'south' }]\n"
          "objective = [{ kind = 'chain', steps = [{ kind = 'depot', at = [0, -4], face = 'south', text = "
          "'play' }] }]");
    EXPECT_TRUE(WinsWithin(60));
}

}  // namespace
}  // namespace bw
