/*
 * Checks what the weapons have in common on the range: fire modes, slots, reloads, sights,
 * switching, grenades and things picked up. A test enters with a primary and a pistol choice,
 * which decide the slots it then finds in `inventory()`. Shots are counted by the change in
 * rounds, not by watching projectiles. Tests that need a place walk there in two legs, sideways
 * first and then forward, and stop a little short so that the item can be looked at or struck. The
 * last test uses the plain fixture and its default entry.
 */
#include "content/rig/rig_pool.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/weapons/ironsights.h"
#include "game/fpskit/weapons/shell_ejection.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/soldiers/sentries/turret.h"
#include "rig_test.h"

namespace bw {
namespace {

/// Each test chooses its weapons before it enters the range.
class KitWeaponTest : public RigTest {
protected:
    void SetUp() override {}

    /// Rounds in hand, loaded or not.
    static int Rounds() { return weapon().bulletsLeft * weapon().doReload + weapon().ammo; }
    /// Rounds fired while the trigger is held this long.
    int ShotsIn(float seconds) {
        // Loaded and carried rounds are counted together, so a reload during the hold changes
        // nothing: 5 loaded and 20 carried make 25 before and after. With `doReload` false the
        // loaded part is multiplied by zero and only `ammo` counts.
        const int before = Rounds();
        HoldFor("Fire", seconds);
        return before - Rounds();
    }
    // Waits for a full magazine, not for the end of the reload. The `reloading` flag may still be
    // set when this returns, so callers that care check it themselves.
    void Reload() {
        Tap("Reload");
        EXPECT_TRUE(PlayUntil([] { return weapon().bulletsLeft == weapon().bulletsPerClip; }, 8));
        Play(0.3f);
    }
};

struct Trigger {
    int primary;  ///< The shop's choice, which gives the slot.
    int slot;
    int modeChanges;   ///< Presses of "Fire Mode" first.
    int fewest, most;  ///< Rounds in 1.2 s of holding the trigger.
};

TEST_F(KitWeaponTest, EveryFireModeFiresAsItShould) {
    // Automatic fire gets a range because frames and the first shot shift the count: 1.2 s at 0.13
    // s a shot is about 9, so 8 to 11 pass. Single shots and bursts are exact, as a held trigger
    // must not start another.
    constexpr Trigger kTriggers[] = {
        {1, 4, 0, 8, 11},  // Automatic, a shot every 0.13 s.
        {8, 10, 0, 3, 3},  // A burst of three.
        {2, 5, 0, 9, 12},  // Selectable, starting automatic...
        {2, 5, 1, 1, 1},   // ...then single shots.
        {6, 8, 1, 1, 1},   // Automatic, single shots...
        {6, 8, 2, 3, 3},   // ...and bursts.
        {3, 7, 0, 1, 1},   // A rifle that fires one round a pull.
    };
    for (const Trigger& trigger : kTriggers) {
        SCOPED_TRACE(testing::Message() << "slot " << trigger.slot << " after " << trigger.modeChanges);
        // Entering again for each row puts the weapon back in its starting mode, so `modeChanges`
        // counts from there and not from where the row before left off.
        Enter(trigger.primary);
        ASSERT_EQ(inventory().currentWeapon, trigger.slot);
        for (int press = 0; press < trigger.modeChanges; ++press) {
            Tap("Fire Mode");
            Play(0.3f);
        }
        const int shots = ShotsIn(1.2f);
        EXPECT_GE(shots, trigger.fewest);
        EXPECT_LE(shots, trigger.most);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(KitWeaponTest, TheShopsChoicesGiveTheSlotsAndOthersKeepTheRangesOwn) {
    struct Stored {
        int primary, pistol;
        int active, sidearm;
        int counted;  ///< Slot 1 is the backup weapon, which never counts.
    };
    // The first two rows are valid choices: primary 5 gives slot 11 and pistol 2 gives slot 2, two
    // weapons counted. Pistol 4 is past the end of its list and leaves slot 1. In the last row
    // both 13 and 0 are outside, so slots 4 and 1 stay, and only one weapon counts.
    constexpr Stored kStored[] = {{5, 2, 11, 2, 2}, {12, 3, 15, 3, 2}, {1, 4, 4, 1, 1}, {13, 0, 4, 1, 1}};
    for (const Stored& stored : kStored) {
        SCOPED_TRACE(testing::Message() << stored.primary << ", " << stored.pistol);
        Enter(stored.primary, stored.pistol);
        EXPECT_EQ(inventory().currentWeapon, stored.active);
        EXPECT_TRUE(inventory().slot(stored.sidearm).haveWeapon);
        EXPECT_EQ(inventory().totalWeapons, stored.counted);
    }
}

TEST_F(KitWeaponTest, EveryGunFiresAndReloads) {
    struct Choice {
        int primary, pistol;
        bool pistolSlot;
    };
    std::vector<Choice> choices;
    // Twelve runs with a primary in hand, then three with a pistol; a choice added to either list
    // needs its bound raised here.
    for (int primary = 1; primary <= 12; ++primary) choices.push_back({primary, 1, false});
    for (int pistol = 1; pistol <= 3; ++pistol) choices.push_back({1, pistol, true});
    for (const Choice& choice : choices) {
        Enter(choice.primary, choice.pistol);
        if (choice.pistolSlot) {
            Tap("Select Next Weapon");
            Play(1.5f);
        }
        SCOPED_TRACE(testing::Message() << "slot " << inventory().currentWeapon);
        const int rounds = Rounds();
        HoldFor("Fire", 0.5f);
        Play(1);  // A bow looses only once it is let go.
        // Only asks that some rounds went, since half a second of fire spends a different number
        // with each weapon.
        EXPECT_LT(Rounds(), rounds);
        Reload();
        // The magazine can be full before the reload is over, so the flag gets a wait of its own.
        EXPECT_TRUE(PlayUntil([] { return !hub().IronsightsComponent->reloading; }, 4));
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(KitWeaponTest, AMagazineReloadTakesFromWhatIsCarried) {
    Enter(1);
    const int carried = weapon().ammo;
    const int fired = ShotsIn(0.8f);
    ASSERT_GT(fired, 0);
    const Ref<Object> magazine = weapon().weaponMesh->FindDescendant("Magazine");
    ASSERT_TRUE(magazine && magazine->childCount() == 1);  // The magazine itself is in it.
    Tap("Reload");
    // At 0.4 of the reload the magazine must be out, seen as a drop of more than 0.2 in its local
    // height; at the end it is back at zero.
    Play(weapon().reloadTime * 0.4f);
    EXPECT_LT(magazine->localPosition().y, -0.2f);  // Out of the gun.
    // Taps Reload a second time while the first is still under way. The count below then shows
    // that the carried rounds paid for the shots just once.
    Reload();
    EXPECT_EQ(weapon().ammo, carried - fired);
    EXPECT_FALSE(hub().IronsightsComponent->reloading);
    EXPECT_TRUE(Near(magazine->localPosition(), {}));
}

TEST_F(KitWeaponTest, AnEmptyMagazineReloadsItself) {
    Enter(3);
    const int magazine = weapon().bulletsPerClip;
    // This rifle fires one round a pull, so as many pulls as the magazine holds empty it exactly.
    // Reload is never tapped; the refill must start by itself.
    for (int shot = 0; shot < magazine; ++shot) {
        HoldFor("Fire", 0.1f);
        Play(0.35f);
    }
    EXPECT_TRUE(PlayUntil([] { return weapon().bulletsLeft == weapon().bulletsPerClip; }, 6));
}

TEST_F(KitWeaponTest, ABoltRifleLoadsRoundByRound) {
    Enter(5);
    ASSERT_EQ(inventory().currentWeapon, 11);
    ShotsIn(0.2f);
    Play(1);
    ShotsIn(0.2f);
    ASSERT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 2);
    Play(1);  // The bolt is worked first.
    Tap("Reload");
    Play(0.4f);
    EXPECT_TRUE(hub().IronsightsComponent->reloading);
    // Catches the moment when one of the two missing rounds is in. A magazine filled in one go
    // would skip this count and fail.
    EXPECT_TRUE(PlayUntil([] { return weapon().bulletsLeft == weapon().bulletsPerClip - 1; }, 3));
    EXPECT_TRUE(PlayUntil([] { return !hub().IronsightsComponent->reloading; }, 4));
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
}

TEST_F(KitWeaponTest, TheSightsComeUpAndNarrowTheView) {
    Enter(1);
    const float wide = camera().Get<Camera>()->fieldOfView;
    Tap("Zoom");
    Play(1);
    EXPECT_TRUE(hub().zoomed);
    // The view must narrow by more than 10 degrees with the sights up and return to within 1 of
    // the old width. Zoom is a toggle, so the second tap lowers them.
    EXPECT_LT(camera().Get<Camera>()->fieldOfView, wide - 10);
    Tap("Zoom");
    Play(1);
    EXPECT_FALSE(hub().zoomed);
    EXPECT_NEAR(camera().Get<Camera>()->fieldOfView, wide, 1);
}

TEST_F(KitWeaponTest, TheNextAndPreviousButtonsCycleOwnedWeapons) {
    Enter(1, 2);
    Tap("Select Next Weapon");
    Play(1.2f);
    EXPECT_EQ(inventory().currentWeapon, 2);
    Tap("Select Previous Weapon");
    Play(1.2f);
    EXPECT_EQ(inventory().currentWeapon, 4);
    // The index holds the slot he has just left, so after going from 4 to 2 and back it is 2.
    EXPECT_EQ(inventory().PreviousWeaponIndex, 2);
}

TEST_F(KitWeaponTest, AnOffHandBlowBreaksACrate) {
    Enter(1);
    const Vec3 top = Range::kCrates + Vec3{0.6f, 0, 0};
    ASSERT_TRUE(SteerUntil({1, 0}, [&] { return position().x > top.x; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [&] { return position().z > top.z - 1.6f; }));
    for (int frame = 0; frame < 6; ++frame) {
        hands.Look({0, -1});
        Step();
    }
    Play(0.5f);
    const auto crates = FindAll<BreakableObject>();
    // The null check comes first because a crate may be gone from the scene by the time it is
    // counted; a vanished one counts as not broken.
    const auto broken = [&] { return std::ranges::count_if(crates, [](auto& c) { return c && c->broken; }); };
    ASSERT_EQ(broken(), 0);
    Tap("Melee Attack");
    // Exactly one crate may break, so a blow that also took its neighbour in the same moment would
    // fail.
    EXPECT_TRUE(PlayUntil([&] { return broken() == 1; }, 1.5f));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWeaponTest, TheGrenadeButtonThrowsAndBringsTheWeaponBack) {
    Enter(1);
    // Taken by slot, since `weapon()` changes during the throw and again when the rifle comes
    // back.
    WeaponBehavior& grenade = inventory().slot(0);
    const int grenades = grenade.ammo;
    Tap("Grenade");
    EXPECT_TRUE(PlayUntil([&] { return grenade.ammo == grenades - 1; }, 2));
    ASSERT_TRUE(grenade.projectile);
    Play(0.3f);
    EXPECT_GT(Distance(grenade.projectile->position(), position()), 2);
    EXPECT_TRUE(PlayUntil([] { return inventory().currentWeapon == 4; }, 3));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWeaponTest, ARefusedGrenadeSwitchLeavesButtonSprintAndHistoryAsTheyWere) {
    Enter(1, 2);
    Tap("Select Next Weapon");
    Play(1.2f);
    // Previous slot 4 differs from current slot 2, so a refused switch that still wrote the
    // history would show up below.
    ASSERT_EQ(inventory().PreviousWeaponIndex, 4);
    walker().holdingObject = true;  // As while he carries a crate: his hands are full.
    // Gives the walker time to turn the flag set by hand into `hideWeapon`, the state in which the
    // switch is refused.
    Play(0.2f);
    ASSERT_TRUE(walker().hideWeapon);

    Tap("Grenade");
    Play(3);
    EXPECT_EQ(inventory().currentWeapon, 2);
    EXPECT_EQ(inventory().PreviousWeaponIndex, 4);
    EXPECT_TRUE(hub().InputComponent->sprintHold);
    EXPECT_TRUE(inventory().GernadeButton->Get<Control>()->usable);
}

TEST_F(KitWeaponTest, CasingsWithoutSoundsLandQuietly) {
    Enter(1);
    // Clears the sounds on all the pooled casings, because the shots draw from this pool. It must
    // come after Enter, which loads the range.
    for (const Ref<Object>& casing : OrvoObjectPool::instance->objRegistry.at(RigPool::Casings).pooledObjs)
        casing->Get<ShellEjection>()->shellSounds.clear();
    HoldFor("Fire", 0.6f);
    Play(2);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KitWeaponTest, AmmunitionTopsUpWhatIsLowAndNeverTakesAway) {
    Enter(1);
    WeaponBehavior& pistol = inventory().slot(1);
    pistol.ammo = 5;
    WeaponBehavior& rifle = weapon();
    // Starts the rifle 40 above its refill mark. A box that simply set the ammunition to the mark
    // would take those 40 away, while the pistol, at 5, must be raised to its own mark.
    rifle.ammo = rifle.AmmoToRefil + 40;
    ASSERT_TRUE(SteerUntil({-1, 0}, [] { return position().x < Range::kAmmunition.x + 0.35f; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [] { return position().z > Range::kAmmunition.z - 1.8f; }));
    EXPECT_TRUE(TakeWithEyes("Ammunition Box"));
    EXPECT_EQ(pistol.ammo, pistol.AmmoToRefil);
    EXPECT_EQ(rifle.ammo, rifle.AmmoToRefil + 40);
}

TEST_F(KitWeaponTest, AWeaponCaseIsTakenWithTheButtonAndTheWeaponComesToHand) {
    Enter(1);
    ASSERT_FALSE(inventory().slot(13).haveWeapon);
    ASSERT_TRUE(SteerUntil({-1, 0}, [] { return position().x < Range::kRifle.x + 0.35f; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [] { return position().z > Range::kRifle.z - 1.8f; }));
    EXPECT_TRUE(PlayUntil(
        [&] {
            // The look is lowered inside the condition, a little at each check, so it stops as
            // soon as the button to take the case appears. Only then is there something to tap.
            hands.Look({0, -0.5f});
            return hub().WeaponPickUpObj->activeInScene();
        },
        2));
    Tap("Take");
    Play(1.5f);
    EXPECT_TRUE(inventory().slot(13).haveWeapon);
    EXPECT_EQ(inventory().currentWeapon, 13);
    EXPECT_FALSE(FindNamed("Crossbow Case"));
}

TEST_F(KitWeaponTest, TheGamesMachineGunTurnsOnTheRigWithoutItsOwnPlayer) {
    Enter(1);
    const Ref<Turret> turret = FindFirst<Turret>();
    ASSERT_TRUE(turret);
    ASSERT_TRUE(SteerUntil({0, 1}, [] { return position().z > Range::kNest.z - 24; }));
    HoldFor("Fire", 0.5f);
    // The gun must have picked a target by now; the 4 s that follow let it act on that target and
    // show any errors.
    EXPECT_TRUE(turret->target);
    Play(4);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RigTest, HealthIsTakenOnSightOnlyWhileHeIsHurt) {
    ASSERT_TRUE(SteerUntil({-1, 0}, [] { return position().x < Range::kHealth.x + 0.35f; }));
    ASSERT_TRUE(SteerUntil({0, 1}, [] { return position().z > Range::kHealth.z - 1.8f; }));
    // With the maximum at 100 he is unhurt, so the kit must still lie there after all 45 frames of
    // looking.
    hub().maximumHitPoints = 100;
    EXPECT_FALSE(TakeWithEyes("Medical Kit"));
    hub().maximumHitPoints = 200;
    hub().hitPoints = 60;
    // Raises the view by as much as the failed try lowered it, 45 frames of 0.5, so that the
    // second try sweeps down over the kit again. From 60 points the kit then brings him to 85, a
    // gain of 25.
    for (int frame = 0; frame < 45; ++frame) {
        hands.Look({0, 0.5f});
        Step();
    }
    EXPECT_TRUE(TakeWithEyes("Medical Kit"));
    EXPECT_EQ(hub().hitPoints, 85);
}

}  // namespace
}  // namespace bw
