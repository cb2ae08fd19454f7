/*
 * Checks the weapons from the choice made in the shop to firing, reloading, refilling, the scope,
 * recoil and impacts. Each weapon case calls Enter itself, usually with a primary and a pistol
 * number, and some enter several times to see what one level leaves to the next. Ammunition is
 * mostly read from the on-screen label as magazine/carried, so the display is tested along with
 * the counts behind it. The last case tests the object pool in a bare world.
 */
#include "content/level/practice_yard.h"
#include "content/people/human_skeleton.h"
#include "content/player/gun_table.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/label.h"
#include "game/common/preference_keys.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/hud/fire_button.h"
#include "game/player/input_handler.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"
#include "support/yard_test.h"

namespace bw {
namespace {

class WeaponsTest : public YardTest {
protected:
    // Looks up the current weapon at each call, so a reference kept across a switch still means
    // the gun that was put away.
    static WeaponManager::WeaponReferenceBase& weapon() { return *WeaponManager::Instance->currentWeapon; }
    static std::string Display() { return WeaponManager::Instance->CanvasWeaponText->Get<Label>()->text(); }
    static bool Scoped() { return InputHandler::Instance->scoped(); }

    // Writes the counts past all firing and reloading, which is why the label has to be refreshed
    // by hand.
    void SetAmmunition(int magazine, int carried) {
        weapon().weaponStats.curBullets = magazine;
        weapon().carryingAmmo = carried;
        WeaponManager::Instance->UpdateCanvasBullets();
        Play(1);
    }
};

TEST_F(WeaponsTest, TheShopsChoicesAreCarriedAndNonsenseFallsBackToAPistol) {
    // On level 1 the pistol is in hand first, on level 3 the primary. Primary 0 means a pistol
    // alone, so switching gives the same gun again, and the out-of-range pair 99 and -4 ends as a
    // single Colt.
    const struct {
        int level, primary, pistol;
        const char *held, *other;
    } cases[] = {{3, 1, 1, "Mp40", "Colt"},
                 {3, 12, 5, "MG42", "Luger"},
                 {1, 5, 2, "Walther", "Sniper(K98)"},
                 {3, 0, 3, "Mauser", "Mauser"},
                 {3, 99, -4, "Colt", "Colt"}};
    for (const auto& each : cases) {
        // The level has to be stored before Enter, since it helps decide which weapon he holds on
        // arrival.
        Preferences::WriteInt(Pref::LevelSelected, each.level);
        Enter(each.primary, each.pistol);
        EXPECT_EQ(weapon().weaponID, each.held);
        EXPECT_TRUE(weapon().weaponModel->activeInScene());
        Tap("PreviousWeapon");
        EXPECT_EQ(weapon().weaponID, each.other);
    }
}

TEST_F(WeaponsTest, EveryGunIsPickedUpAimedAlongTheCrosshairFiredAndReloaded) {
    Enter();
    const Vec3 mark{0, 9, 60};
    for (int slot = 0; slot < kGunCount; ++slot) {
        const auto gun = static_cast<Gun>(slot);
        SCOPED_TRACE(ModelOf(gun).id);
        TakeUp(gun);
        AimAt(mark);
        const GunFigures& figures = FiguresOf(gun);
        // Short enough for a single round even from an automatic, so the label must show one less
        // than a full magazine.
        HoldFire(0.05f);
        Play(0.7f);
        EXPECT_EQ(Display(), Concat(figures.magazine - 1, "/", figures.carried));

        const Object& model = *weapon().weaponModel;
        // The barrel itself must point within 3 degrees of the mark, measured from the gun and not
        // from the camera.
        EXPECT_LT(Angle(model.forward(), mark - model.position()), 3);
        if (weapon().IsTwoHanded()) {
            const Vec3 leftGrip = PlayerControl::Instance->object().FindDescendant("LeftGrip")->position();
            EXPECT_TRUE(Near(leftGrip, model.PointToWorld(ModelOf(gun).leftGrip.position), 0.04f));
        }

        Tap("Reload");
        EXPECT_TRUE(StateManager::Instance->Reloading);
        EXPECT_TRUE(PlayUntil([] { return !StateManager::Instance->Reloading; }, 3));
        // One round was missing, so a reload takes just one from those carried.
        EXPECT_EQ(Display(), Concat(figures.magazine, "/", figures.carried - 1));
    }
}

TEST_F(WeaponsTest, AHeldTriggerReloadsThenOffersARefillAndACrateFillsUp) {
    Enter();
    SetAmmunition(2, 3);
    hands.Hold("Fire");
    // The two loaded rounds go first, then the reload brings in all three carried ones and gives
    // 3/0. Firing those leaves 0/0, and only then is Refill offered.
    EXPECT_TRUE(PlayUntil([] { return Display() == "3/0"; }, 2));
    EXPECT_TRUE(PlayUntil([&] { return static_cast<bool>(hands.Find("Refill")); }, 4));
    EXPECT_EQ(Display(), "0/0");
    // A trigger still held would start on the new magazine and spoil the count of 32.
    hands.Release();
    Tap("Refill");
    EXPECT_EQ(Display(), "32/192");

    SetAmmunition(1, 1);
    WalkTo(Yard::kAmmunition);
    EXPECT_EQ(Display(), "32/192");
    // The crate stays in the scene but has lost its collider.
    EXPECT_FALSE(FindNamed("Ammunition")->Get<Collider>());
}

TEST_F(WeaponsTest, TwinPistolsSpendTwoRoundsAndStopAtZero) {
    Enter(0, 1);
    Tap("SecondPistol");
    SetAmmunition(3, 0);
    hands.Hold("Fire");
    std::vector<std::string> seen{Display()};
    PlayUntil(
        [&] {
            // Notes a label only when it changes. Three rounds go 3, 1, 0: the last volley spends
            // the one that is left and does not take the count below zero.
            if (seen.back() != Display()) seen.push_back(Display());
            return false;
        },
        3);
    EXPECT_EQ(seen, (std::vector<std::string>{"3/0", "1/0", "0/0"}));
}

TEST_F(WeaponsTest, AShotThatWaitedForTheGunToRiseFindsTheMagazineEmpty) {
    Enter(0, 5);
    SetAmmunition(1, 0);
    // Queues a shot of its own beside the one the held trigger fires. Whichever comes second finds
    // no round left and must not take the count to -1.
    HandleShooting::Instance->Schedule(&HandleShooting::Fire, 0.3f);
    HoldFire(1);
    EXPECT_EQ(Display(), "0/0");
}

TEST_F(WeaponsTest, TheScopeSlowsTheLookAndComesBackAfterAReload) {
    Enter(5);
    Tap("Scope");
    Play(0.5f);
    EXPECT_TRUE(Scoped());
    EXPECT_EQ(InputHandler::Instance->LookSensitivity(), 0.1f);
    // No weapon can be chosen while he looks through the scope.
    EXPECT_FALSE(hands.Find("NextWeapon"));

    hands.Hold("Fire");
    EXPECT_TRUE(PlayUntil([] { return !Scoped(); }, 10));
    hands.Release();
    EXPECT_EQ(Display(), "5/30");
    // The scope closed for the reload and has to open again without another tap.
    EXPECT_TRUE(PlayUntil(Scoped, 3));
}

TEST_F(WeaponsTest, AScopeClosedBeforeItOpenedStaysClosed) {
    Enter(5);
    Tap("Scope");
    // The second tap comes while the scope is still on its way up, so it has to cancel the
    // opening; the second played afterwards gives a late one time to show.
    Play(0.13f);
    Tap("Scope");
    Play(1);
    EXPECT_FALSE(Scoped());
    EXPECT_TRUE(Camera::Main());
}

TEST_F(WeaponsTest, TheScopeNeverOpensOnAnotherWeapon) {
    // The first pass changes weapon while the scope is opening, the second while it waits for a
    // reload to finish. In both an opening is pending that belongs to the rifle.
    for (const bool whileReloading : {false, true}) {
        Enter(5);
        Tap("Scope");
        if (whileReloading) {
            Play(0.5f);
            hands.Hold("Fire");
            ASSERT_TRUE(PlayUntil([] { return !Scoped(); }, 10));
            hands.Release();
        }
        Tap("NextWeapon");
        // Here a timeout is the success: the scope stayed shut for the whole 4 s.
        EXPECT_FALSE(PlayUntil(Scoped, 4));
        EXPECT_FALSE(InputHandler::Aim);

        // Back on the rifle, the scope must still work, so the cancelled opening has left nothing
        // blocked.
        Tap("NextWeapon");
        Play(1);
        Tap("Scope");
        EXPECT_TRUE(PlayUntil(Scoped, 1));
    }
}

TEST_F(WeaponsTest, TheViewStaysALittleNarrowerAfterAShotAndRecoilNeverOpensItPastNormal) {
    Enter();
    const Camera& camera = *Camera::Main();
    HoldFire(0.05f);
    Play(2);
    // Two seconds after the shot the view rests near 53 and has not gone back to normalFov.
    EXPECT_NEAR(camera.fieldOfView, 53, 1.5f);

    hands.Hold("Fire");
    StateManager::Instance->GetingUp = true;  // The trigger gives no shots meanwhile.
    Play(3);
    // With the trigger held but no shots coming, the view widens again and must stop at its normal
    // value.
    EXPECT_NEAR(camera.fieldOfView, HandleShooting::Instance->normalFov, 0.1f);
}

TEST_F(WeaponsTest, ALevelThatEndsScopedFiringAndMutedLeavesTheNextAsThePlayerSetIt) {
    Preferences::WriteFloat(Pref::Aim, 0.6f);
    Preferences::WriteInt(Pref::Sound, 2);
    Enter(5);
    Tap("Scope");
    Play(0.5f);
    // The low sensitivity of the scope applies only while looking through it and must not
    // overwrite the stored setting.
    EXPECT_EQ(Preferences::ReadFloat(Pref::Aim), 0.6f);
    // Aim and Fire are static and outlive the level's objects, so the next Enter has to clear
    // them. A leftover Fire would also show as rounds missing from 32/192.
    FireButton::Fire = true;

    Enter(1);
    EXPECT_FALSE(InputHandler::Aim || FireButton::Fire);
    EXPECT_EQ(InputHandler::Instance->LookSensitivity(), 0.6f);
    EXPECT_EQ(Display(), "32/192");
    HoldFire(0.1f);
    EXPECT_EQ(Preferences::ReadInt(Pref::Sound), 2);
    EXPECT_FALSE(weapon().weaponStats.shootSound->playing());
}

TEST_F(WeaponsTest, AnImpactShowsTheSurfaceThatWasHit) {
    Enter();
    // Each point is paired with the name the impact object must carry. The two kinds of cover give
    // Dirt and Stone, the two places at z = 22 Wood and Metal.
    const std::pair<Vec3, const char*> targets[] = {{Yard::kHalfCover + kUp * 0.5f, "Dirt"},
                                                    {Yard::kFullCover + kUp, "Stone"},
                                                    {{-2.2f, 0.5f, 22}, "Wood"},
                                                    {{2.4f, 0.5f, 22}, "Metal"}};
    for (const auto& [point, surface] : targets) {
        AimAt(point);
        HoldFire(0.05f);
        const Object& impact = *WeaponEffects::Instance->impactObj;
        EXPECT_EQ(impact.name(), surface);
        EXPECT_LT(Distance(impact.position(), point), 1);
        EXPECT_GT(impact.child(1).Get<ParticleEmitter>()->particleCount(), 0);
    }
}

using PoolTest = WorldTest;

TEST_F(PoolTest, ObjectsGoRoundInTurnAndALostOneIsReplaced) {
    auto& pool = Object::Make("Pool").Add<OrvoObjectPool>();
    // Entry 0 holds two objects and entry 1 is left empty, to be asked for below.
    pool.objRegistry = {{[]() -> Object& { return Object::Make("Thing"); }, 2}, {}};
    Step();
    const Ref<Object> first = pool.SpawnPooledObj(0, {1, 2, 3}, {});
    EXPECT_EQ(first->position(), Vec3(1, 2, 3));
    EXPECT_EQ(pool.RecyclePooledObj(0, first), first);
    const Ref<Object> second = pool.SpawnPooledObj(0, {}, {});
    // The first object has just been returned, yet the next request gives the other one: the pool
    // goes round in order and does not reuse the latest return.
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.SpawnPooledObj(0, {}, {}), first);
    // An empty entry and an index past the end both give null and do not fail.
    EXPECT_FALSE(pool.SpawnPooledObj(1, {}, {}) || pool.SpawnPooledObj(7, {}, {}) ||
                 pool.RecyclePooledObj(1, first));

    // After first, second, first, the turn is with the destroyed object's place, so this request
    // succeeds only if the pool makes a new one.
    Destroy(second);
    Step();
    EXPECT_TRUE(pool.SpawnPooledObj(0, {}, {}));
}

}  // namespace
}  // namespace bw
