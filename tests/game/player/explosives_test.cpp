/*
 * Rockets, bombs and fuel drums go off against tanks, guns, gunners and soldiers, to show what
 * they pass, what they kill and that a kill is counted once. The fixture sets up the target
 * counters and aims the player down the street. Block() puts obstacles in the rocket's path, and
 * PostGunner() seats a man in a turret. Refs to objects that get destroyed turn false, which is
 * how the tests see a rocket land or a target go.
 */
#include "content/rig/explosives.h"

#include "content/explosives/ragdoll.h"
#include "content/explosives/rocket.h"
#include "content/hud/objective_panel.h"
#include "engine/physics/shapes.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "game/common/tags.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/objectives/point_collision.h"
#include "game/player/animation/animation_control.h"
#include "game/player/explosives/bomb.h"
#include "game/player/hud/button_controller.h"
#include "game/player/state_manager.h"
#include "game/soldiers/enemy_health.h"
#include "game/soldiers/sentries/turret.h"
#include "game/vehicles/destroy_tank.h"
#include "support/kill_test.h"

namespace bw {
namespace {

constexpr int kTargets = 5;

class ExplosivesTest : public KillTest {
protected:
    ExplosivesTest() {
        Assemble([] {
            Object& targets = Object::Make("Targets");
            // The counters sit on an object with kTargets children, and counted() relies on
            // Counter starting at that number.
            for (int i = 0; i < kTargets; ++i) targets.AddChild("Target");
            ObjectivePanel().Track(targets.Add<EnemyCount1>(), "Destroy the guns");
            targets.Add<EnemyTankCount>();
        });
        AimAt({0, 1.8f, 100});
    }

    /// Along the street, as the player looks.
    Ref<Object> FireRocket() { return Spawn(BuildFlyingRocket, {0, 1.5f, 1}); }

    static Object& Block(Object& object, int layer, float distance, std::string_view tag = {}) {
        object.SetLayer(layer);
        object.SetTag(tag);
        // The height of 1.5 is that of the rocket's launch, so the block stands squarely across
        // its flight.
        object.SetPosition({0, 1.5f, distance});
        object.Add<BoxShape>(Vec3{2, 2, 0.2f});
        return object;
    }

    /// Two levels below a turret.
    static Person PostGunner(Vec3 position) {
        Person person;
        Assemble([&] {
            Object& turret = Object::Make("Turret");
            turret.SetPosition(position);
            // The turret is switched off but still present, so its disappearance can be tested
            // after a kill.
            turret.Add<Turret>().SetEnabled(false);
            Object& gunner = turret.AddChild("Mount").AddChild("Gunner");
            gunner.SetLayer(Layer::CountedGunner);
            gunner.Add<CharacterStats>().health = 0;  // Or a shot would only wound him.
            person = AddPerson(gunner, Look::Rifleman);
            AddRagdoll(gunner, person);
        });
        return person;
    }

    static int counted() { return kTargets - EnemyCount1::Instance->Counter; }
    static bool countdownShown() {
        return ButtonController::Instance->BombRemainingTime->object().activeInScene();
    }
};

TEST_F(ExplosivesTest, ARocketPassesSensorsAndBareThingsAndKillsWithinTwentyMetresOfWhatItHits) {
    Block(Object::Make("Bare"), Layer::Default, 3);
    Block(Object::Make("Friendly"), Layer::PlayerSide, 4);
    Block(Object::Make("Wall"), Layer::Scenery, 30);
    // The wall at z = 30 sets off the rocket. From there this man is about 18.2 away and dies,
    // while the one at z = 8 is about 22.2 away, beyond the 20, and survives unhurt but takes the
    // player as his target.
    EnemyAI& near = Post({.position = {3, 0, 12}, .yaw = 90});
    EnemyAI& far = Post({.position = {3, 0, 8}, .yaw = 90});
    const Ref<Object> rocket = FireRocket();
    EXPECT_TRUE(PlayUntil([&] { return !rocket; }, 1));
    EXPECT_LT(near.charStats->health, 0);
    EXPECT_EQ(far.charStats->health, 100);
    EXPECT_EQ(far.target, player().Get<CharacterStats>());
    Play(2.5f);
    EXPECT_FALSE(FindNamed("RocketTrail"));
}

TEST_F(ExplosivesTest, SeveralContactsInOneStepCountATankOnceAndBlastOnce) {
    Object& tank = Object::Make("Tank");
    tank.Add<EnemyHealth>().HealthBar = Object::Make("Bar").Add<Image>();
    tank.Add<DestroyTank>();
    // The three parts share one place, so the rocket meets them all together. The walls behind do
    // the same for the blast.
    for (int part = 0; part < 3; ++part) Block(tank.AddChild("Part"), Layer::TankPart, 8, Tag::Tank);
    for (int wall = 0; wall < 3; ++wall) Block(Object::Make("Wall"), Layer::Scenery, 20);
    const Ref<Object> live = tank, rocket = FireRocket();

    ASSERT_TRUE(PlayUntil([&] { return !live; }, 1));
    EXPECT_TRUE(rocket) << "a tank does not stop it";
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(EnemyTankCount::TankCount, kTargets - 1);

    ASSERT_TRUE(PlayUntil([&] { return !rocket; }, 1));
    // The blast's particles need a step to appear. Their number must match a single burst, though
    // three walls were touched.
    Step();
    const ParticleEmitter& debris = *FindNamed("Explosion")->FindChild("Debris")->Get<ParticleEmitter>();
    EXPECT_EQ(debris.particleCount(), debris.bursts.front().count);
}

TEST_F(ExplosivesTest, ARocketSilencesAndCountsAHeavyGunOnce) {
    Object& gun = Block(Object::Make("Gun"), Layer::Default, 10, Tag::Flak88);
    // A second collider in the same place as the one from Block() gives the rocket two contacts
    // with one gun.
    gun.Add<BoxShape>(Vec3{2, 2, 0.2f});
    gun.Add<DestroyTank>();
    const Ref<Turret> turret = gun.AddChild("Barrel").Add<Turret>();
    turret->SetEnabled(false);
    const Ref<Object> rocket = FireRocket();
    EXPECT_TRUE(PlayUntil([&] { return !rocket; }, 0.4f));
    EXPECT_FALSE(turret);
    EXPECT_EQ(counted(), 1);
}

TEST_F(ExplosivesTest, ShotRocketBombAndFuelDrumEachFellAndCountAGunnerOnce) {
    // He sits 1.6 to the side of the rocket's line, so it flies past him and goes off at the wall,
    // 6 further on.
    const Vec3 place{1.6f, 0, 14};
    // Four ways to kill, run one after another in the same scene. That keeps the total below
    // kTargets, so the counter does not run out.
    const std::function<void()> killers[] = {
        [&] {
            PlantBomb(place + kRight * 3.0f);
            Tap("Detonate");
        },
        [&] { FireRocket(); },
        [&] { ShootAt(place + kUp * 1.35f); },
        [&] { PlaceExplosiveBarrel(place + kRight * 3.0f).Get<ExplosiveObject>()->ApplyDamage(500); },
    };
    Block(Object::Make("Wall"), Layer::Scenery, 20);
    int kills = 0;
    for (const auto& kill : killers) {
        SCOPED_TRACE(kills);
        const Person gunner = PostGunner(place);
        // Lets the new gunner start up before he is hit.
        Step(2);
        kill();
        Play(5);
        EXPECT_FALSE(FindFirst<Turret>());
        for (const Ref<Object>& bone : gunner.bones) {
            // His bones must lie near the ground and close to his seat: he has dropped out of the
            // turret and was not flung away.
            EXPECT_NEAR(bone->position().y, 0.3f, 0.45f) << bone->name();
            EXPECT_LT(Distance(bone->position(), place), 2.2f) << bone->name();
        }
        // A second blast on the spot where he lies must add nothing, so the count goes up by one
        // per round.
        PlantBomb(place);
        Tap("Detonate");
        EXPECT_EQ(counted(), ++kills);
        Play(10);
        EXPECT_FALSE(gunner.body);
    }
}

TEST_F(ExplosivesTest, ABombCountsGameTimeThenOpensTheNextPointAndKillsAPlayerWhoStayed) {
    PointCollision::NextObj = Object::Make("Next");
    PointCollision::NextObj->SetActive(false);
    PlantBomb(kForward * 4.0f).Get<Bomb>()->timeRemaining = 3;
    Clock::SetScale(0.5f);
    // At half speed 5 of play use up 2.5 of the 3, and the 0.5 left is shown rounded up as 1.
    // Another 1.2 adds 0.6, which passes the end.
    Play(5);
    EXPECT_TRUE(countdownShown());
    EXPECT_EQ(ButtonController::Instance->BombRemainingTime->text(), "1");
    EXPECT_EQ(playerHealth(), 1);
    Play(1.2f);
    EXPECT_EQ(playerHealth(), 0);
    EXPECT_TRUE(PointCollision::NextObj->active());
}

TEST_F(ExplosivesTest, EitherEndOfABombTakesItsCountdownAndButtonAway) {
    // The first pass sets the bomb off by its button, the second lets its 2 run out. At a distance
    // of 6 the player lives, whereas the bomb at 4 in the test above kills him.
    for (const bool byButton : {true, false}) {
        PlantBomb(kForward * 6.0f).Get<Bomb>()->timeRemaining = 2;
        ASSERT_TRUE(countdownShown());
        byButton ? Tap("Detonate") : Play(2.2f);
        EXPECT_FALSE(countdownShown() || hands.Find("Detonate") || FindNamed("Bomb"));
        EXPECT_EQ(playerHealth(), 1);
    }
}

TEST_F(ExplosivesTest, PlantingAndTheLeverFreeHisArmsAndEndByThemselves) {
    for (const char* state : {"PlantBomb", "Pulling Lever"}) {
        PlayerAnimation().Play(state);
        // One animation is caught in the middle, with his arms free of IK, and again at 2.6, when
        // the state must have ended without outside help.
        Play(1);
        EXPECT_TRUE(StateManager::Instance->DisableIK) << state;
        Play(1.6f);
        EXPECT_FALSE(StateManager::Instance->DisableIK) << state;
        ExpectPlayerInControl();
    }
}

}  // namespace
}  // namespace bw
