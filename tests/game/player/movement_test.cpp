/*
 * Drives a player through the practice yard with a simulated stick, buttons, keys and mouse, then
 * reads back his position, state flags, ammunition, clock scale and camera. The fixture enters the
 * yard in its constructor, so each of its cases starts from a newly entered level, and its helpers
 * measure his speed or walk him into cover. Results are mostly read through singletons such as
 * StateManager and HandleShooting after a stretch of time has been played. The last case needs no
 * player and checks a Bezier curve in a bare world.
 */
#include "content/level/practice_yard.h"
#include "engine/input/input.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/character_audio_manager.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/bezier_curve.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/soldiers/character_stats.h"
#include "support/yard_test.h"

namespace bw {
namespace {

using OnFoot::Position;

class MovementTest : public YardTest {
protected:
    MovementTest() { Enter(); }

    // The first second lets him reach a steady pace; only the next half second is measured, so
    // 1.95 m covered there gives 3.9 m/s. The distance is a straight line between two points, and
    // the stick is left deflected on return.
    float SpeedWith(Vec2 stick) {
        hands.Steer(stick);
        Play(1);
        const Vec3 from = Position();
        Play(0.5f);
        return Distance(from, Position()) * 2;
    }

    // The stop 5 m short makes the last leg run straight along kForward into the cover. A failed
    // assertion leaves only this helper, and the calling test carries on.
    void TakeCover(Vec3 cover) {
        WalkTo(cover - kForward * 5.0f);
        WalkTo(cover);
        ASSERT_TRUE(state().inCover);
    }

    static StateManager& state() { return *StateManager::Instance; }
    static int Rounds() { return HandleShooting::Instance->curBullets; }
};

TEST_F(MovementTest, TheStickIsSnappedAndTheRunButtonSwitchesGait) {
    // A push of 0.4 gives no movement and 0.6 gives the full 3.9 m/s, so the stick acts as a
    // switch with its threshold between them. He starts out running, which is why one tap of Run
    // brings the slower gait.
    EXPECT_NEAR(SpeedWith({0, 0.4f}), 0, 0.01f);
    EXPECT_NEAR(SpeedWith({0, 0.6f}), 3.9f, 0.2f);
    Tap("Run");
    EXPECT_NEAR(SpeedWith({0, -1}), 1.8f, 0.15f);
    EXPECT_NEAR(SpeedWith({}), 0, 0.01f);
}

TEST_F(MovementTest, KeysAndMouseWorkTheSameControls) {
    Input::Post(KeyEvent{Key::W, true});
    Play(1);
    // Without the release W would stay down and he would go on walking through the mouse half of
    // the test.
    Input::Post(KeyEvent{Key::W, false});
    EXPECT_GT(Position().z, 2);

    Input::Post(MouseMoveEvent{{}, {400, 0}});
    Input::Post(KeyEvent{Key::MouseLeft, true});
    // Read before any time is played, so that every shot of the coming second counts against it.
    const int rounds = Rounds();
    Play(1);
    // 400 units of mouse travel come to 40, then 34, then 51 degrees.
    EXPECT_NEAR(FreeCameraLook::Instance->lookAngle, 400 * 0.1f * 0.85f * 1.5f, 3);
    EXPECT_LT(Rounds(), rounds);
}

TEST_F(MovementTest, StandingStillHeTurnsOnlyOnceTheViewIsFarRound) {
    const auto yawAfterLooking = [&](float degrees) {
        // The point is 5000 m off, so the distance between the camera and the player hardly
        // changes the direction asked for.
        AimAt(FromEuler(0, degrees, 0) * kForward * 5000.0f);
        Play(1);
        return WrapAngle(PlayerControl::Instance->object().euler().y);
    };
    // A view 20 degrees round leaves the body at yaw 0, while 50 degrees brings it round to the
    // view. The second call therefore starts from an unturned body.
    EXPECT_NEAR(yawAfterLooking(20), 0, 0.1f);
    EXPECT_NEAR(yawAfterLooking(50), 50, 1.5f);
}

TEST_F(MovementTest, HalfCoverIsEnteredFiredOverAndVaulted) {
    TakeCover(Yard::kHalfCover);
    EXPECT_TRUE(state().crouchCover && state().crouching);
    EXPECT_FALSE(hands.Find("Dive"));

    const int rounds = Rounds();
    HoldFire(0.6f);
    EXPECT_LT(Rounds(), rounds);
    EXPECT_TRUE(state().Aimming);
    // The aim outlasts the trigger: it is still up right after the 0.6 s burst and must have
    // dropped 1.3 s later.
    Play(1.3f);
    EXPECT_FALSE(state().Aimming);

    // A full second at 0.85 keeps him in cover, yet 0.4 s at 0.95 starts the vault, so it is the
    // strength of the push that decides and not its length.
    PushStick({0, 0.85f}, 1);
    EXPECT_TRUE(state().inCover);
    PushStick({0, 0.95f}, 0.4f);
    EXPECT_TRUE(state().vaulting);
    Play(1.5f);
    EXPECT_GT(Position().z, Yard::kHalfCover.z + 0.6f);
    EXPECT_NEAR(Position().y, 0, 0.05f);
    // The vault has to hand back movement, IK and footsteps; one left off would still be off long
    // after he landed.
    EXPECT_TRUE(state().canMove && IK_Handler_Player::Instance->ActiveIK);
    EXPECT_TRUE(CharacterAudioManager::Instance->RunSoundFoot);
}

TEST_F(MovementTest, FullCoverIsFiredFromOnlyAtItsEndsWhereTheViewClearsIt) {
    TakeCover(Yard::kFullCover);
    // This moves him along the cover without reaching its end, where a held trigger must spend
    // nothing.
    PushStick({1, 0}, 0.7f);
    int rounds = Rounds();
    HoldFire(0.6f);
    EXPECT_EQ(Rounds(), rounds);

    for (const float side : {1.0f, -1.0f}) {
        PushStick({side, 0}, 3.2f);
        EXPECT_NEAR(Position().x, Yard::kFullCover.x + 1.6f * side, 0.1f);
        HoldFire(0.6f);
        // The exchange yields the old count for the comparison and stores the present one, so the
        // second end is judged against what the first left over.
        EXPECT_LT(Rounds(), std::exchange(rounds, Rounds()));
        // A hit more than 2 m beyond the cover shows that the bullet passed it instead of striking
        // it.
        EXPECT_GT(HandleShooting::Instance->hit->point.z, Yard::kFullCover.z + 2);
        Play(1.3f);
    }
}

TEST_F(MovementTest, ACoverJustLeftLetsHimGoForASecond) {
    TakeCover(Yard::kHalfCover);
    PushStick({0, -1}, 0.1f);
    // He is out of cover 0.7 s after the short pull, and half a second later he is back in without
    // any further input, since he has hardly moved away.
    Play(0.7f);
    EXPECT_FALSE(state().inCover);
    EXPECT_TRUE(CharacterAudioManager::Instance->RunSoundFoot);
    Play(0.5f);
    EXPECT_TRUE(state().inCover);
}

TEST_F(MovementTest, ADiveIsInSlowMotionAndEndsWithHimInControl) {
    // Taken before the first dive, to show at the end that two dives leave the IK speed as they
    // found it.
    const float ikSpeed = IK_Handler_Player::Instance->ikSpeed;
    // The first pass lets him get up by himself, the second uses the button. Both must restore
    // normal time and offer Dive again.
    for (const bool getsUpEarly : {false, true}) {
        const Vec3 from = Position();
        Tap("Dive");
        ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("GetUp")); }, 1));
        EXPECT_EQ(Clock::Scale(), 0.3f);
        EXPECT_TRUE(state().OnGround);
        if (getsUpEarly) Tap("GetUp");
        // The next dive follows at once.
        ASSERT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Dive")); }, 6));
        EXPECT_EQ(Clock::Scale(), 1);
        EXPECT_GT(Position().z, from.z + 4);
    }
    Play(1);
    EXPECT_EQ(IK_Handler_Player::Instance->ikSpeed, ikSpeed);
    EXPECT_GT(SpeedWith({0, -1}), 3);
}

TEST_F(MovementTest, ADiveAgainstHighCoverDoesNotLeaveHimHangingInTheAir) {
    WalkTo(Yard::kFullCover - kForward * 8.0f);
    // In the open a dive carries him more than 4 m, so from 4.5 m out it brings him up against the
    // cover.
    WalkTo(Yard::kFullCover - kForward * 4.5f);
    Tap("Dive");
    Play(7);
    EXPECT_NEAR(Position().y, 0, 0.12f);
    EXPECT_FALSE(state().layingdown);
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(MovementTest, SlowMotionHasThreeUsesAndEndsWithItsGauge) {
    Tap("SlowMotion");
    EXPECT_EQ(Clock::Scale(), 0.3f);
    // The gauge lasts 20 s of scene time. At a scale of 0.3 that takes 20 / 0.3, about 66.7 s of
    // play, and one second is added as margin.
    EXPECT_TRUE(PlayUntil([] { return Clock::Scale() == 1; }, 20 / 0.3f + 1));
    EXPECT_GT(Clock::SceneTime(), 20);
    for (int press = 0; press < 5; ++press) {
        Tap("SlowMotion");
        // Press 0 starts the second use and press 1 stops it, press 2 starts the third and press 3
        // stops it, and press 4 finds none left.
        EXPECT_EQ(Clock::Scale(), press == 0 || press == 2 ? 0.3f : 1);
    }
}

TEST_F(MovementTest, AnUpwardLookAtIsKeptByFreeLook) {
    FreeCameraLook::Instance->CameraLook({0, 12, 30});
    Play(0.3f);
    // Negative tilt looks up. From ground level the point would stand about 22 degrees high (12
    // over 30), and from a raised viewpoint somewhat less.
    EXPECT_NEAR(FreeCameraLook::Instance->tiltAngle, -19, 1);
}

TEST_F(MovementTest, TheCameraStaysInsideTheWallBehindHim) {
    PushStick({0, -1}, 12);
    // The y of kReach bounds the yard along world z. This makes sure he really has his back to the
    // wall before the camera is judged.
    ASSERT_LT(Position().z, -Yard::kReach.y + 0.8f);
    EXPECT_GT(Camera::Main()->object().position().z, -Yard::kReach.y + 0.3f);
}

TEST_F(MovementTest, HealthIsCollectedAndDeathTakesTheControlsAway) {
    PlayerHealth& health = *PlayerControl::Instance->Get<PlayerHealth>();
    health.HealthBar->SetFill(0.4f);
    Step();
    EXPECT_TRUE(hands.Find("LowHealth"));
    WalkTo(Yard::kHealth);
    // The pack adds half a bar, 0.4 to 0.9.
    EXPECT_FLOAT_EQ(health.HealthBar->fill(), 0.9f);

    // Pressed before he dies and not released, so the unchanged round count at the end shows that
    // even a held trigger is dead.
    hands.Hold("Fire");
    // Died is called twice because a second death must not disturb the first.
    for (int hit = 0; hit < 2; ++hit) {
        health.Died();
        Play(1.5f);
    }
    EXPECT_EQ(PlayerAnimation().StateName(), "Death");
    EXPECT_FALSE(health.Get<CharacterStats>());
    EXPECT_FALSE(FindTagged("Player"));
    const int rounds = Rounds();
    EXPECT_NEAR(SpeedWith({0, 1}), 0, 0.01f);
    EXPECT_EQ(Rounds(), rounds);
}

using CurveTest = WorldTest;

TEST_F(CurveTest, SharesOfTheLengthSpanSegmentsAndFollowTheObject) {
    auto& curve = Object::Make("Curve").Add<BezierCurve>();
    for (const Vec3& point : {Vec3{}, Vec3{0, 0, 3}, Vec3{1, 0, 3}}) curve.AddPoint(point);
    EXPECT_NEAR(curve.length(), 4, 1e-4f);
    // The length is 3 + 1 = 4, so a share of 0.875 lies 3.5 along: past the first segment and
    // halfway into the second. A share above 1, such as 7, stops at the last point.
    EXPECT_TRUE(Near(curve.GetPointAt(0.875f), {0.5f, 0, 3}));
    EXPECT_TRUE(Near(curve.GetPointAt(7), {1, 0, 3}));

    curve.points[0]->_handle2 = {0, 2, 1.5f};
    curve.object().SetLocalScale(Vec3{2});
    Step();
    EXPECT_GT(curve.length(), 9);
    // With one control point at height 2 the first segment peaks at 1, which the scale doubles to
    // 2. It is then about 7.5 long out of 9.5, so a share of 0.4 falls close to its middle.
    EXPECT_NEAR(curve.GetPointAt(0.4f).y, 2, 0.05f);
}

}  // namespace
}  // namespace bw
