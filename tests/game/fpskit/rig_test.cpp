#include "content/game_scenes.h"
#include "content/rig/test_range.h"
#include "engine/scene/scenes.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "pilot/hands.h"
#include "support/world_test.h"

namespace bw {
namespace {

/// The range at 30 frames a second, played through the on-screen controls alone.
class RigTest : public WorldTest {
protected:
    RigTest() {
        frameTime = 1.0f / 30;
        AddGameScenes();
        Scenes::Load(kTestRangeScene);
        Play(2.5f);
    }

    static FPSPlayer& hub() { return *FPSPlayer::Instance; }
    static FPSRigidBodyWalker& walker() { return *hub().FPSWalkerComponent; }
    static Vec3 position() { return hub().object().position(); }

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }
};

TEST_F(RigTest, TheRangeStartsWithTheRigArmed) {
    EXPECT_TRUE(PlayerWeapons::Instance);
    EXPECT_EQ(PlayerWeapons::Instance->currentWeapon, 4);
    EXPECT_TRUE(walker().grounded);
    EXPECT_NEAR(position().y, 1, 0.1f);
    Play(1);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
