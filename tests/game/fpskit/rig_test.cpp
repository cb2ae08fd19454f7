#include "content/game_scenes.h"
#include "content/rig/test_range.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scenes.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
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
    static CameraControl& camera() { return *CameraControl::Main(); }
    static Vec3 position() { return hub().object().position(); }
    static Vec3 eye() { return camera().object().position(); }

    /// Metres a second over half a second of pushing the stick, after a second to settle.
    float SpeedWith(Vec2 stick) {
        hands.Steer(stick);
        Play(1);
        const Vec3 from = position();
        Play(0.5f);
        return Distance(Flat(from), Flat(position())) * 2;
    }
    /// Pushes the stick until `arrived`; false when that takes over `seconds`.
    bool SteerUntil(Vec2 stick, const std::function<bool()>& arrived, float seconds = 12) {
        hands.Steer(stick);
        const bool done = PlayUntil(arrived, seconds);
        hands.Steer({});
        Play(0.3f);
        return done;
    }
    void Tap(std::string_view control) {
        EXPECT_TRUE(hands.Tap(control)) << control << " is out of reach";
        Step(2);
    }
    void HoldFor(std::string_view control, float seconds) {
        EXPECT_TRUE(hands.Hold(control)) << control << " is out of reach";
        Play(seconds);
        hands.Release();
        Step(2);
    }

    Hands hands;

private:
    void BeforeFrame() override { hands.Act(); }
};

TEST_F(RigTest, TheRangeStartsWithTheRigArmedAndStanding) {
    EXPECT_EQ(PlayerWeapons::Instance->currentWeapon, 4);
    EXPECT_TRUE(walker().grounded);
    EXPECT_NEAR(position().y, 1, 0.05f);
    EXPECT_NEAR(eye().y, 1.89f, 0.1f);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RigTest, ForwardSprintsUntilBreathRunsOutAndOtherWaysWalk) {
    EXPECT_NEAR(SpeedWith({0, 1}), 9, 0.5f);
    EXPECT_TRUE(walker().sprintActive);
    EXPECT_TRUE(PlayUntil([] { return walker().staminaDepleted; }, 5));
    EXPECT_NEAR(SpeedWith({0, 1}), 4, 0.4f);
    Play(3);  // He gets his breath back once he has been walking for a while.

    EXPECT_NEAR(SpeedWith({0, -1}), 4 * 0.6f, 0.3f);
    EXPECT_FALSE(walker().sprintActive);
    EXPECT_NEAR(SpeedWith({-1, 0}), 4 * 0.8f, 0.3f);
    EXPECT_NEAR(SpeedWith({}), 0, 0.05f);
    EXPECT_NEAR(SpeedWith({0, 1}), 9, 0.5f);
}

TEST_F(RigTest, JumpLeavesTheGroundAndLandsAgain) {
    const float standing = position().y;
    Tap("Jump");
    float highest = standing;
    PlayUntil([&] { return (highest = std::max(highest, position().y)), false; }, 1.2f);
    EXPECT_GT(highest - standing, 0.6f);
    EXPECT_TRUE(walker().grounded);
    EXPECT_NEAR(position().y, standing, 0.05f);
    EXPECT_EQ(hub().hitPoints, 100);
}

TEST_F(RigTest, ProneLowersTheViewAndCrawlsUntilToggledBack) {
    const float standingEye = eye().y;
    Tap("Prone");
    Play(1.5f);
    EXPECT_TRUE(walker().prone);
    EXPECT_LT(eye().y, standingEye - 0.9f);
    EXPECT_NEAR(SpeedWith({0, 1}), 4 * 0.45f, 0.3f);
    hands.Steer({});
    Play(1);
    Tap("Prone");
    Play(1.5f);
    EXPECT_FALSE(walker().prone);
    EXPECT_NEAR(eye().y, standingEye, 0.1f);
}

TEST_F(RigTest, LeaningShiftsAndRollsTheViewWhileHeld) {
    const Vec3 upright = eye();
    EXPECT_TRUE(hands.Hold("Lean Left"));
    Play(1);
    EXPECT_FLOAT_EQ(walker().leanAmt, -0.75f);
    EXPECT_LT(Dot(eye() - upright, hub().object().right()), -0.6f);
    EXPECT_GT(WrapAngle(camera().object().euler().z), 1.5f);  // Rolled to the left.
    hands.Release();
    Play(1);
    EXPECT_EQ(walker().leanAmt, 0);
    EXPECT_TRUE(Near(eye(), upright, 0.05f));
}

TEST_F(RigTest, WalkingPlaysFootsteps) {
    SoundSource& feet = *camera().object().parent()->Get<SoundSource>();
    EXPECT_FALSE(feet.playing());
    hands.Steer({0, -1});
    EXPECT_TRUE(PlayUntil([&] { return feet.playing(); }, 2));
}

TEST_F(RigTest, AFallFromThePlatformHurtsByItsHeight) {
    const Vec3 ramp = Range::kPlatform + Vec3{0, 0, -11};
    ASSERT_TRUE(SteerUntil({-1, 0}, [&] { return position().x < ramp.x + 0.2f; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [&] { return position().z > Range::kPlatform.z; }));
    EXPECT_NEAR(position().y, Range::kPlatformHeight + 1, 0.2f);
    EXPECT_EQ(hub().hitPoints, 100);

    ASSERT_TRUE(SteerUntil({-1, 0}, [&] { return walker().grounded && position().y < 1.5f; }));
    Play(0.5f);
    EXPECT_NEAR(hub().hitPoints, 100 - Range::kPlatformHeight * 2, 1);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RigTest, TheCameraButtonSwitchesToTheOutsideViewAndBack) {
    Tap("Toggle Camera");
    Play(1);
    EXPECT_TRUE(camera().thirdPersonActive);
    EXPECT_GT(Distance(eye(), position()), 2);
    Tap("Toggle Camera");
    EXPECT_TRUE(PlayUntil([] { return !camera().thirdPersonActive; }, 3));
    Play(0.5f);
    EXPECT_LT(Distance(Flat(eye()), Flat(position())), 0.1f);
}

}  // namespace
}  // namespace bw
