#include "content/loader/level_plan.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/water_zone.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/objectives/model_destroy.h"
#include "game/level/objectives/point_collision.h"
#include "pilot/opening.h"
#include "support/level_test.h"

namespace bw {
namespace {

using FirstPersonLevel = LevelTest;

constexpr std::string_view kRigField =
    "area = [[-40, -40], [40, 40]]\nplayer = { kind = \"first-person\", at = [0, -30] }\n";

TEST_F(FirstPersonLevel, TheRigWalksToAPointAndADrumBlowsUpTheTankerThatComesNext) {
    Enter(21, Concat(kRigField, R"(
        explosives = [{ kind = "drum", at = [4, 0], name = "drum" }, { kind = "mine", at = [-20, 0] }]
        [[objective]]
        kind = "chain"
        steps = [{ kind = "reach", at = [0, -24], text = "objectivegate" },
                 { kind = "tanker", at = [8, 0], face = "north", text = "objectivecoaltanker" },
                 { kind = "reach", at = [0, 30], text = "objectivegate" }])"));
    ASSERT_TRUE(FPSPlayer::Instance);
    EXPECT_TRUE(CameraControl::Main());
    hands.Steer({0, 1});
    ASSERT_TRUE(PlayUntil([] { return PointsCollection::Index >= 1; }, 6)) << "he walks to the first point";
    hands.Steer({});
    Play(0.5f);

    const Ref<ModelDestroy> tanker = FindFirst<ModelDestroy>();
    ASSERT_TRUE(tanker);
    FindFirst<ExplosiveObject>()->ApplyDamage(500);
    EXPECT_TRUE(PlayUntil([] { return PointsCollection::Index >= 2; }, 3)) << "the blast wrecks the tanker";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FirstPersonLevel, LaddersWaterAndLiftsStandWhereTheFileSaysAndOnlyForTheRig) {
    Enter(21, Concat(kRigField, R"(
        ladders = [{ at = [10, 10], face = "south", height = 4 }]
        water = [{ at = [-10, 0, 10], size = [6, 0, 8], depth = 3 }]
        lifts = [{ at = [10, -10], height = 5 }])"));
    ASSERT_TRUE(FindFirst<Ladder>());
    const Ref<WaterZone> water = FindFirst<WaterZone>();
    ASSERT_TRUE(water);
    EXPECT_NEAR(water->Get<Collider>()->bounds().max.y, kOrigin.y + 3, 0.05f);
    const Ref<MovingElevator> lift = FindFirst<MovingElevator>();
    ASSERT_TRUE(lift);
    EXPECT_TRUE(Near(Flat(lift->object().position()), Flat(kOrigin + Vec3{10, 0, -10}), 0.05f));
    EXPECT_TRUE(TakeErrors().empty());

    Load(21,
         "area = [[-40, -40], [40, 40]]\nplayer = { at = [0, -30] }\nlifts = [{ at = [1, 1], height = 5 }]");
    EXPECT_EQ(TakeErrors().size(), 1u) << "a player on foot rides no lift";
}

TEST_F(FirstPersonLevel, TheBriefingHidesTheRigsControlsAndHisDeathBeginsTheLevelAgain) {
    Load(21, std::string(kRigField));
    EXPECT_FALSE(hands.Find("Fire")) << "during the briefing";
    Opening::ToPlay([this] { Step(); });
    EXPECT_TRUE(hands.Find("Fire"));

    const Ref<FPSPlayer> first = FPSPlayer::Instance;
    first->ApplyDamage(first->maximumHitPoints + 1);
    ASSERT_TRUE(PlayUntil([&] { return !first && FPSPlayer::Instance; }, 10));
    EXPECT_EQ(GameOverAndCompleteHandler::Instance->ending(), GameOverAndCompleteHandler::Ending::None)
        << "no game over";
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
