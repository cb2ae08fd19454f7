#include "pilot/on_foot/infantry.h"

#include "content/pilot/newcomer_test.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/soldiers/enemy_ai.h"
#include "pilot/sight/lookout.h"

namespace bw {
namespace {

class InfantryTest : public NewcomerTest {
protected:
    /// A square of 160 m, with the player where he stands in the field of 80 m.
    static constexpr std::string_view kWideField =
        "area = [[-80, -80], [80, 80]]\nplayer = { at = [0, -30], face = \"east\" }\ntime_limit = 3599\n";

    static float Health() { return PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill(); }

    /// A row of them from north to south, 34 m east of the player, each facing him.
    static std::string Cameras() {
        std::string row;
        for (int z = -51; z <= -9; z += 3) {
            row += Concat(row.empty() ? "" : ", ", "{ at = [34, ", z, "], face = \"west\" }");
        }
        return row;
    }

    Infantry infantry;
};

TEST_F(InfantryTest, TheNewcomerHitWhileHeShootsAtCamerasTurnsToTheManBehindHim) {
    // He has fifteen cameras before him to shoot, which take him some seconds; a soldier comes up behind
    // him and opens fire.
    Enter(7, Concat(kWideField, "cameras = [", Cameras(), "]\n",
                    "[[squad]]\nsoldiers = [{ at = [-40, -30], face = \"east\", orders = \"hunt\" }]\n",
                    "[[objective]]\nkind = \"cameras\"\ntext = \"play\"\n"));
    const std::vector<Ref<EnemyAI>> soldiers = FindAll<EnemyAI>();
    ASSERT_EQ(soldiers.size(), 1u);
    const Object& soldier = soldiers.front()->object();

    std::optional<int> hitAt;
    std::optional<int> sawHimAt;
    for (int frame = 0; frame < 30 * 40 && !sawHimAt && Health() > 0; ++frame) {
        const float health = Health();
        infantry.Play(hands);
        Step();
        Lookout::Current().Watch();
        if (!hitAt && Health() < health) hitAt = frame;
        if (hitAt && Lookout::Current().InSightFor(soldier)) sawHimAt = frame;
    }
    ASSERT_TRUE(hitAt);
    ASSERT_TRUE(sawHimAt);
    // Turning round takes him a second. He does not shoot the cameras first.
    EXPECT_LT(*sawHimAt - *hitAt, 30 * 2);
}

}  // namespace
}  // namespace bw
