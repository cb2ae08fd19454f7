/*
 * Plays the range with one particular weapon in hand and checks what sets it apart, such as rounds
 * shown in a cylinder, barrels that spin or a bolt drawn by holding. A test first takes its weapon
 * through a helper that stores the choice, loads the range and confirms the name. It then works
 * the on-screen controls for set times and reads the state of `weapon()`. Many waits aim at a
 * state halfway through, so a change to a weapon's timing can move a check off its moment.
 * `weapon()` looks up the weapon in hand at each call and follows a switch.
 */
#include <cmath>

#include "content/rig/rig_weapons.h"
#include "engine/animation/animation_controller.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/weapon_names.h"
#include "rig_test.h"

namespace bw {
namespace {

/// The weapons whose names give them ways of their own, each taken in hand by the shop's choice.
class NamedWeaponTest : public RigTest {
protected:
    // Left empty so that the range is not loaded with the default choices first; the helpers below
    // call Enter themselves.
    void SetUp() override {}

    // Loads the whole range anew, so references taken from an earlier load must not be used after
    // it. A failed ASSERT here ends only this helper, not the test that called it.
    void TakePrimary(int choice, std::string_view name) {
        Enter(choice);
        ASSERT_EQ(weapon().object().name(), name);
    }
    // The range starts with the primary in hand, so one press of the button brings up the sidearm.
    // The 1.5 s let the switch finish before the name is read.
    void TakeSidearm(int choice, std::string_view name) {
        Enter(1, choice);
        Tap("Select Next Weapon");
        Play(1.5f);
        ASSERT_EQ(weapon().object().name(), name);
    }
    static int Shown(const std::vector<Ref<Object>>& parts) {
        return static_cast<int>(
            std::ranges::count_if(parts, [](const Ref<Object>& part) { return part->active(); }));
    }
    // Waits at most 9 s for the flag to drop. It says nothing about the rounds, so callers compare
    // `bulletsLeft` themselves.
    bool Reloaded() {
        return PlayUntil([] { return !hub().IronsightsComponent->reloading; }, 9);
    }
};

TEST_F(NamedWeaponTest, CylindersShowEachRoundGoingIn) {
    struct Cylinder {
        bool sidearm;
        int choice;
        std::string_view name;
    };
    // The number counts within the list that `sidearm` picks: 2 with true is the second pistol,
    // while 11 with false is a primary.
    constexpr Cylinder kCylinders[] = {
        {true, 2, WeaponName::Revolver},
        {true, 3, WeaponName::HeavyRevolver},
        {false, 11, WeaponName::GrenadeLauncher},
    };
    for (const Cylinder& cylinder : kCylinders) {
        SCOPED_TRACE(cylinder.name);
        cylinder.sidearm ? TakeSidearm(cylinder.choice, cylinder.name)
                         : TakePrimary(cylinder.choice, cylinder.name);
        ASSERT_EQ(Shown(weapon().RevolverBullet), 6);
        HoldFor("Fire", 0.1f);
        Play(1);
        Tap("Reload");
        // Looks into the middle of the load. At `reloadTime` plus 1.5 s the reload must still be
        // running with at least one of the six rounds hidden; a reload that filled the cylinder at
        // once would fail here.
        Play(weapon().reloadTime + 1.5f);
        EXPECT_TRUE(hub().IronsightsComponent->reloading);
        EXPECT_LT(Shown(weapon().RevolverBullet), 6);
        EXPECT_TRUE(Reloaded());
        EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
        Play(2);
        EXPECT_EQ(Shown(weapon().RevolverBullet), 6);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

// One pull sends out eight projectiles but takes a single shell from the magazine, and holding on
// for 0.6 s must not fire a second.
TEST_F(NamedWeaponTest, TheTrenchGunSpendsAShellAPullAndShowsOneGoingIn) {
    TakePrimary(4, WeaponName::Shotgun);
    EXPECT_EQ(weapon().projectileCount, 8);
    HoldFor("Fire", 0.6f);
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 1);
    Play(1);
    Tap("Reload");
    // The loose shell is a part that is switched on only during the load: visible 1.4 s in, hidden
    // again once the reload has ended.
    Play(1.4f);
    EXPECT_TRUE(weapon().ShootgunBullet->active());
    EXPECT_TRUE(Reloaded());
    EXPECT_FALSE(weapon().ShootgunBullet->active());
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(NamedWeaponTest, ThePairOfPistolsTakesTurns) {
    TakePrimary(9, WeaponName::TwinPistols);
    // Both pistols share this one flash object, which is moved to the side that fires. Its
    // position after a shot therefore tells whose turn it was: right first, then left, with two
    // rounds gone in all.
    Object& muzzle = *weapon().muzzleFlash;
    HoldFor("Fire", 0.1f);
    EXPECT_EQ(muzzle.localPosition(), weapon().DualGun_MuzzleRightPos);
    Play(0.4f);
    HoldFor("Fire", 0.1f);
    EXPECT_EQ(muzzle.localPosition(), weapon().DualGun_MuzzleLeftPos);
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 2);
}

TEST_F(NamedWeaponTest, TheRotaryGunsBarrelsTurnWhileTheTriggerIsHeld) {
    TakePrimary(7, WeaponName::RotaryGun);
    const Ref<AnimationController> spin = weapon().HMG2Barrel->Get<AnimationController>();
    ASSERT_FALSE(spin->enabled());
    // Uses Hold and Release directly, because HoldFor would let go before the barrels could be
    // checked while still turning. Eight rounds in half a second means at least 16 a second.
    ASSERT_TRUE(hands.Hold("Fire"));
    Play(0.5f);
    EXPECT_TRUE(spin->enabled());
    EXPECT_GE(weapon().bulletsPerClip - weapon().bulletsLeft, 8);
    hands.Release();
    Play(0.6f);
    EXPECT_FALSE(spin->enabled());
}

TEST_F(NamedWeaponTest, LaunchersSendTheirRoundsFromThePool) {
    struct Launcher {
        int choice;
        std::string_view name, round;
    };
    constexpr Launcher kLaunchers[] = {
        {12, WeaponName::RocketLauncher, "Rocket"},
        {11, WeaponName::GrenadeLauncher, "Launched Grenade"},
    };
    for (const Launcher& launcher : kLaunchers) {
        SCOPED_TRACE(launcher.name);
        TakePrimary(launcher.choice, launcher.name);
        HoldFor("Fire", 0.1f);
        const Ref<Object> round = weapon().projectile;
        ASSERT_TRUE(round);
        EXPECT_EQ(round->name(), launcher.round);
        // Measured in flight: more than 1 m in 0.1 s is over 10 m/s, which a round merely dropped
        // at the muzzle would not reach.
        const Vec3 from = round->position();
        Play(0.1f);
        EXPECT_GT(Distance(round->position(), from), 1);
        // Only a launcher that has a `Rocket` part shows its round on the weapon. That part must
        // vanish with the shot and be back after the reload, which starts here without a tap on
        // Reload.
        if (weapon().Rocket) {
            EXPECT_FALSE(weapon().Rocket->active());
        }
        EXPECT_TRUE(Reloaded());
        Play(1);
        if (weapon().Rocket) {
            EXPECT_TRUE(weapon().Rocket->active());
        }
        EXPECT_TRUE(TakeErrors().empty());
    }
}

// One shot is fired first so that the magazine has room for a reload. The clip is looked for by
// name 0.3 s after the tap, and the last round's sound is checked for being set.
TEST_F(NamedWeaponTest, TheClipRifleThrowsItsClipOutAndRingsOnItsLastRound) {
    TakePrimary(3, WeaponName::ClipRifle);
    EXPECT_TRUE(weapon().fireSndM1GrandFinalRoundSound);
    HoldFor("Fire", 0.1f);
    Play(0.5f);
    Tap("Reload");
    Play(0.3f);
    EXPECT_TRUE(FindNamed("Spent Clip"));
    EXPECT_TRUE(Reloaded());
}

// The calls that load round after round ran on for good once a reload was cut short.
TEST_F(NamedWeaponTest, ACutShortReloadStopsLoading) {
    TakeSidearm(2, WeaponName::Revolver);
    HoldFor("Fire", 0.1f);
    Play(1);
    Tap("Reload");
    Play(1.2f);
    // Kept as a reference because `weapon()` gives the other gun after the switch, while the
    // question is whether the revolver, now put away, still has a call waiting.
    WeaponBehavior& revolver = weapon();
    // Without this the later EXPECT_FALSE would prove nothing, since a call that was never
    // scheduled is not scheduled afterwards either.
    ASSERT_TRUE(revolver.IsScheduled(&WeaponBehavior::ReloadOnce));
    Tap("Select Next Weapon");
    Play(1);
    EXPECT_NE(&weapon(), &revolver);
    EXPECT_FALSE(revolver.IsScheduled(&WeaponBehavior::ReloadOnce));

    // The second way to cut a reload short: a blow, which leaves the same weapon in hand. The
    // range is loaded anew here, so `revolver` is not to be used from this point on.
    TakePrimary(4, WeaponName::Shotgun);
    HoldFor("Fire", 0.1f);
    Play(1.2f);
    Tap("Reload");
    Play(1);
    ASSERT_TRUE(weapon().IsScheduled(&WeaponBehavior::ReloadSound));
    Tap("Melee Attack");
    Play(0.5f);
    EXPECT_FALSE(hub().IronsightsComponent->reloading);
    EXPECT_FALSE(weapon().IsScheduled(&WeaponBehavior::ReloadSound));
}

TEST_F(NamedWeaponTest, TheCrossbowLoosesWhenLetGoAsHardAsItWasDrawnAndItsBoltSticks) {
    TakePrimary(10, "Crossbow");
    const int bolts = weapon().ammo;
    ASSERT_TRUE(hands.Hold("Fire"));
    Play(0.75f);
    EXPECT_NEAR(weapon().fireHoldMult, 0.5f, 0.05f);
    EXPECT_EQ(weapon().ammo, bolts);
    hands.Release();
    EXPECT_TRUE(PlayUntil([&] { return weapon().ammo == bolts - 1; }, 0.5f));
    const Ref<ArrowObject> bolt = weapon().projectile->Get<ArrowObject>();
    ASSERT_TRUE(bolt);
    EXPECT_NEAR(bolt->velFactor, 0.5f, 0.05f);
    EXPECT_NEAR(bolt->damageAddAmt, bolt->damageAdd * 0.5f, 1);
    EXPECT_TRUE(PlayUntil([&] { return bolt->hit; }, 3));
    EXPECT_TRUE(bolt->Get<AmmoPickup>()->enabled());
    EXPECT_TRUE(TakeErrors().empty());
}

// A bolt launched without any force of its own took 0 / 0 for its speed.
TEST_F(NamedWeaponTest, ABoltLaunchedWithoutForceTakesThePullForItsSpeed) {
    TakePrimary(10, "Crossbow");
    // Set after TakePrimary, since loading the range brings in a new weapon with its own values.
    weapon().projectileForce = 0;
    weapon().pullProjectileForce = false;
    HoldFor("Fire", 2);
    EXPECT_TRUE(PlayUntil([] { return static_cast<bool>(weapon().projectile); }, 0.5f));
    ASSERT_TRUE(weapon().projectile);
    const Ref<ArrowObject> bolt = weapon().projectile->Get<ArrowObject>();
    ASSERT_TRUE(bolt);
    // A 2 s hold is a full draw, so the factor is exactly 1 and the whole of `damageAdd` applies.
    // A NaN would fail this too, as it equals nothing, and the check for a finite height catches
    // one that reached the motion.
    EXPECT_EQ(bolt->velFactor, 1);
    EXPECT_EQ(bolt->damageAddAmt, bolt->damageAdd);
    Play(1);
    EXPECT_TRUE(std::isfinite(bolt->object().position().y));
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace bw
