/*
 * Checks how the player's body and view behave on the range: speeds, jumping, lying down, leaning,
 * falls, death, language and camera. SetUp has already loaded the range with the default choices,
 * so a test starts standing and armed. Most tests push the on-screen stick or buttons through the
 * fixture, let time pass and read the walker, camera or hub; one posts key and mouse events
 * instead. SpeedWith leaves the stick pushed while SteerUntil centres it, which decides what he
 * does during the next wait. Language and clock outlive a load of the range, so tests that change
 * them see to their return.
 */
#include "rig_test.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

// Slot 4 is what the first primary choice gives. The height of 1 is that of the body's own
// position above the ground, not of his feet, and the eye sits about 0.89 above that.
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
    EXPECT_EQ(weapon().AnimatorComponent->StateName(), "Sprint");  // The weapon is carried low.
    // The stick is still pushed forward from SpeedWith, so he runs on until his breath is gone. In
    // the wait of 3 s further down he likewise keeps walking.
    EXPECT_TRUE(PlayUntil([] { return walker().staminaDepleted; }, 5));
    EXPECT_NEAR(SpeedWith({0, 1}), 4, 0.4f);
    Play(3);  // He gets his breath back once he has been walking for a while.

    // Walking speed is 4, scaled by direction: 2.4 backwards and 3.2 sideways. The last line
    // returns to 9, which shows that his breath came back.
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
    // The condition is always false on purpose: the comma expression records the height at each
    // check, then lets the full 1.2 s play. Rise and landing must both fit into that time.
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
    // SpeedWith left him crawling, so the stick is centred before he gets up and the eye height is
    // compared.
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
    // The shift is measured along his own right-hand axis, so a negative value is to the left: the
    // eye must move by more than 0.6 m, whichever way he faces.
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
    // The foot of the ramp lies 11 m before the platform. He first lines up with it sideways, then
    // walks straight up.
    const Vec3 ramp = Range::kPlatform + Vec3{0, 0, -11};
    ASSERT_TRUE(SteerUntil({-1, 0}, [&] { return position().x < ramp.x + 0.2f; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [&] { return position().z > Range::kPlatform.z; }));
    EXPECT_NEAR(position().y, Range::kPlatformHeight + 1, 0.2f);
    EXPECT_EQ(hub().hitPoints, 100);

    // Both conditions are needed: at the edge he is grounded but high, and in the air he passes
    // below 1.5 before he lands.
    ASSERT_TRUE(SteerUntil({-1, 0}, [&] { return walker().grounded && position().y < 1.5f; }));
    Play(0.5f);
    // The fall costs two points for each metre of platform, give or take one. The readout below is
    // a fixed text, 87 for 13 points lost, so it must be changed along with the platform's height.
    EXPECT_NEAR(hub().hitPoints, 100 - Range::kPlatformHeight * 2, 1);
    EXPECT_EQ(hub().healthUiObj->Get<Label>()->text(), "Health : 87");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RigTest, TheReadoutsAndTheHelpSpeakThePlayersLanguage) {
    // Restores English when the test ends, even through a failed ASSERT, because the language is
    // shared state that later tests would otherwise inherit.
    struct BackToEnglish {
        ~BackToEnglish() { Localize::SetCurrentLanguage(Language::English); }
    } afterwards;
    Localize::SetCurrentLanguage(Language::German);
    // SetUp loaded the range in English, so it is loaded again for the texts to be set up in
    // German.
    Enter();
    EXPECT_EQ(hub().healthUiObj->Get<Label>()->text(), "Gesundheit : 100");
    EXPECT_EQ(hub().ammoUiObj->Get<Label>()->text(),
              Concat("Munition : ", weapon().bulletsLeft, " / ", weapon().ammo));
    const Label& help = *hub().helpGuiObj->Get<Label>();
    EXPECT_EQ(help.text(), "Drücke F1 für die Steuerung");
    Input::Post(KeyEvent{Key::F1, true});
    Step(2);
    Input::Post(KeyEvent{Key::F1, false});
    Step(2);
    EXPECT_TRUE(help.text().starts_with("Maus 1 : Waffe abfeuern\n"));
    // Counting the line breaks catches an entry added to the help or lost from it; the number has
    // to follow such a change.
    EXPECT_EQ(std::ranges::count(help.text(), '\n'), 26);
}

TEST_F(RigTest, KeysAndMouseWorkTheSameControls) {
    // The key goes down, stays down for the given time and comes up, with 0.2 s for the release to
    // take effect before the next one.
    const auto press = [&](Key key, float seconds) {
        Input::Post(KeyEvent{key, true});
        Play(seconds);
        Input::Post(KeyEvent{key, false});
        Play(0.2f);
    };
    press(Key::W, 1);
    EXPECT_GT(position().z, Range::kStart.z + 3);

    const float yaw = camera().object().euler().y;
    Input::Post(MouseMoveEvent{{}, {100, 0}});
    Play(0.5f);
    // WrapAngle keeps the comparison right when the turn crosses the point where the angle starts
    // over.
    EXPECT_GT(WrapAngle(camera().object().euler().y - yaw), 5);

    WeaponBehavior& gun = weapon();
    const int rounds = gun.bulletsLeft;
    // Firing comes before R because a full magazine leaves nothing to reload.
    press(Key::MouseLeft, 0.5f);
    EXPECT_LT(gun.bulletsLeft, rounds);
    press(Key::R, 0.1f);
    EXPECT_TRUE(hub().IronsightsComponent->reloading);
    press(Key::X, 0.1f);
    Play(1);
    EXPECT_TRUE(walker().prone);

    // A key with no button on the screen.
    const int grenades = inventory().slot(0).ammo;
    press(Key::G, 0.6f);
    EXPECT_TRUE(PlayUntil([&] { return inventory().slot(0).ammo == grenades - 1; }, 3));
}

TEST_F(RigTest, StayingInTheWireKillsHimAndTheRangeBeginsAgain) {
    const Ref<FPSPlayer> first = FPSPlayer::Instance;
    ASSERT_TRUE(SteerUntil({1, 0}, [] { return hub().hitPoints < 100; }));
    EXPECT_TRUE(PlayUntil([&] { return first->hitPoints < 1; }, 6));
    // `first` turns null once the old player is destroyed. Asking for that and for a new Instance
    // makes sure the checks below read the restarted range and not the dying one.
    EXPECT_TRUE(PlayUntil([&] { return !first && FPSPlayer::Instance; }, 4));
    Play(1);
    EXPECT_EQ(hub().hitPoints, 100);
    EXPECT_TRUE(Near(position(), Range::kStart + kUp, 0.05f));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RigTest, ARestartInBulletTimeGivesPhysicsItsUsualStep) {
    const float usual = Clock::PhysicsStep();
    Tap("Bullet Time");
    Play(1.5f);
    // Confirms that time really was slowed before the restart; otherwise the equal steps at the
    // end would prove nothing.
    ASSERT_LT(Clock::PhysicsStep(), usual * 0.5f);
    const Ref<FPSPlayer> first = FPSPlayer::Instance;
    first->RestartMap();
    ASSERT_TRUE(PlayUntil([&] { return !first && FPSPlayer::Instance; }, 4));
    Play(2);
    EXPECT_FLOAT_EQ(Clock::PhysicsStep(), usual);
    EXPECT_FLOAT_EQ(Clock::Scale(), 1);
}

TEST_F(RigTest, TheCameraButtonSwitchesToTheOutsideViewAndBack) {
    Tap("Toggle Camera");
    Play(1);
    EXPECT_TRUE(camera().thirdPersonActive);
    EXPECT_GT(Distance(eye(), position()), 2);
    Tap("Toggle Camera");
    EXPECT_TRUE(PlayUntil([] { return !camera().thirdPersonActive; }, 3));
    Play(0.5f);
    // Compared without height, since from his own view the eye still sits above the body's
    // position.
    EXPECT_LT(Distance(Flat(eye()), Flat(position())), 0.1f);
}

}  // namespace
}  // namespace bw
