/*
 * Sets enemy tanks on their patrols and tests how they fight, how they are destroyed and how their
 * running gear is drawn. The mission tests spawn rockets and shells right at a tank and then
 * compare three things: whether the tank still exists, the shared tank count and the wrecks left
 * in the scene. The model test needs no mission and builds bare tanks over a plain floor.
 * References to tanks turn false once the tank is destroyed, and the tests rely on that.
 */
#include "content/explosives/rocket.h"
#include "content/vehicles/tanks.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/drawable.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/enemy_health.h"
#include "game/vehicles/destroy_tank.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "support/mission_test.h"
#include "support/world_test.h"

namespace bw {
namespace {

// Finds tanks and wrecks by what is in the scene, so the missions need not name them.
class EnemyTanks : public MissionTest {
protected:
    static std::vector<Ref<Object>> Tanks() {
        std::vector<Ref<Object>> tanks;
        // Found by the component that destroys them. The list is taken while all are alive and
        // keeps its order, so an index goes on meaning the same tank after others are gone.
        for (const Ref<DestroyTank>& wreck : FindAll<DestroyTank>()) tanks.emplace_back(wreck->object());
        return tanks;
    }
    static int Wrecks() {
        int shown = 0;
        // Looks at root objects alone and skips inactive ones. A tank that is blown up leaves two
        // of them.
        for (const Object* root : RootObjects()) shown += root->name() == "Wreck" && root->active();
        return shown;
    }
    static void Strike(Object& (*build)(), const Object& tank) {
        // The projectile appears 1.8 m above the tank's root, with the tank's own heading, so the
        // hit does not depend on anybody's aim or on a long flight.
        Spawn(build, tank.position() + kUp * 1.8f, tank.rotation());
    }
};

TEST_F(EnemyTanks, DriveTheirLoopAndShellThePlayerOnlyWithinRangeWithoutTakingHisPlaceAway) {
    Begin(
        "objective = [{ kind = 'tanks', TEXT, tanks = [\n"
        "{ at = [0, 40], face = 'east', halts = true, patrol = [[30, 40], [30, 20], [-30, 20], [-30, 40]] }] "
        "}]");
    const Ref<Object> tank = Tanks().at(0);
    const Vec3 start = tank->position();
    Play(8);
    EXPECT_GT(Distance(tank->position(), start), 15);
    EXPECT_LT(Angle(tank->up(), kUp), 8);
    EXPECT_EQ(HealthBar().fill(), 1);  // 90 m away, he is out of its sight.

    // The player's place is given relative to the level's origin, so that is taken off the tank's
    // world position first. He ends up 35 m from it along z.
    PutPlayer(tank->position().x - kOrigin.x, tank->position().z - kOrigin.z - 35);
    const Ref<Object> player = Player();
    ASSERT_TRUE(PlayUntil([] { return HealthBar().fill() < 1; }, 12));
    EXPECT_LT(Length(tank->Get<RigidBody>()->velocity()), 0.5f);  // It stopped to fight.
    // Wrapped, so that a tiny turn to the left, read as nearly 360, counts as near zero.
    EXPECT_NEAR(WrapAngle(tank->FindChild("Turret")->FindChild("Gun")->localEuler().y), 0,
                0.01f);  // It only pitches.
    Play(8);
    // Eight more seconds under fire must neither destroy the player's object nor cost him more
    // than a fifth of his health.
    EXPECT_TRUE(player);
    EXPECT_GT(HealthBar().fill(), 0.8f);
    EXPECT_EQ(Outcome(), Ending::None);
}

TEST_F(EnemyTanks, ARocketOrAShellWrecksOnlyTheTankItStrikesAndCountsItOnce) {
    Begin(
        "objective = [{ kind = 'tanks', TEXT, tanks = [{ at = [-20, 40], patrol = [[-20, 40], [-20, 20]] },\n"
        "{ at = [20, 40], patrol = [[20, 40], [20, 20]] }] }]");
    const std::vector<Ref<Object>> tanks = Tanks();
    Strike(BuildFlyingRocket, *tanks[0]);
    Step(3);
    EXPECT_FALSE(tanks[0]);
    EXPECT_TRUE(tanks[1]);
    EXPECT_EQ(EnemyTankCount::TankCount, 1);
    EXPECT_EQ(Wrecks(), 2);

    // Two shells at once: both may strike before the tank is gone, yet the count must fall by one
    // and the wrecks rise by two, from 2 to 4.
    Strike(BuildPlayerShell, *tanks[1]);
    Strike(BuildPlayerShell, *tanks[1]);
    Step(3);
    EXPECT_FALSE(tanks[1]);
    EXPECT_EQ(EnemyTankCount::TankCount, 0);
    EXPECT_EQ(Wrecks(), 4);
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 3.5f));
}

TEST_F(EnemyTanks, TwoSolidShellHitsTakeATankAwayWithoutAWreckAndSpareTheOthers) {
    Begin(
        "objective = [{ kind = 'tanks', TEXT, tanks = [{ at = [-20, 40], patrol = [[-20, 40], [-20, 20]] },\n"
        "{ at = [20, 40], patrol = [[20, 40], [20, 20]] }] }]");
    const std::vector<Ref<Object>> tanks = Tanks();
    // Struck solid at its root, whose parent is the group that counts the tanks.
    tanks[0]->SetLayer(Layer::TankPart);
    // The parts are made solid too, so that a shell collides with them where it would otherwise
    // pass through a trigger.
    for (Object* part : tanks[0]->children()) {
        if (part->layer() == Layer::TankPart) part->Get<BoxShape>()->SetTrigger(false);
    }
    // Belongs to the tank, so it may be read only while the tank exists; the assertion after the
    // first hit sees to that.
    const Image& health = *tanks[0]->Get<EnemyHealth>()->HealthBar;

    Strike(BuildPlayerShell, *tanks[0]);
    Step(3);
    ASSERT_TRUE(tanks[0]);
    // The first hit empties the bar but leaves the tank in place and counted.
    EXPECT_EQ(health.fill(), 0);
    EXPECT_EQ(EnemyTankCount::TankCount, 2);

    // One shell is enough to finish it. The spare one strikes as well and must not take a second
    // tank off the count.
    Strike(BuildPlayerShell, *tanks[0]);
    Strike(BuildPlayerShell, *tanks[0]);
    Step(3);
    EXPECT_FALSE(tanks[0]);
    // The counter lives on the tanks' common parent, so if that were destroyed in place of the
    // tank, the other tank and the counter would go with it.
    EXPECT_TRUE(tanks[1] && EnemyTankCount::Instance);
    EXPECT_EQ(EnemyTankCount::TankCount, 1);
    EXPECT_EQ(Wrecks(), 0);
}

using EnemyTankModels = WorldTest;

/// The wheels of each model are placed by its own row; the tracks scroll by its tag alone.
TEST_F(EnemyTankModels, PlaceTheirWheelsByTheirOwnRowAndLeaveAnyOtherModelAsBuilt) {
    std::vector<Ref<EnemyTankController>> drives;
    Assemble([&] {
        // A box 1 m high with its centre at -0.5, which puts the floor at y = 0. The tanks start 2
        // m above it.
        Object::Make("Ground").Add<BoxShape>(Vec3{300, 1, 300}, Vec3{0, -0.5f, 0});
        for (int i = 0; i < 3; ++i) {
            Object& waypoints = Object::Make("Path");
            waypoints.AddChild("Waypoint", {i * 20.0f, 0, 200});
            Object& tank = BuildEnemyTank({.waypoints = waypoints});
            tank.SetPosition({i * 20.0f, 2, 0});
            drives.emplace_back(tank.Get<EnemyTankController>());
        }
        drives[1]->object().SetTag(Tag::RussianTank);  // The player's model, which no enemy row fits.
        // Only the name changes, the tag stays: this one takes another row for its wheels but
        // scrolls its tracks like the first.
        drives[2]->object().SetName("Tank");
    });
    // Read before the first step, since the drive moves the wheels from then on.
    std::vector<float> built;
    for (const Ref<EnemyTankController>& drive : drives)
        built.push_back(drive->LeftChainWheel[0]->localPosition().y);
    // With no ground under them the wheels hang at their full offset, so the expected heights
    // below follow from the built height, that offset and the row's own number.
    Step(2);  // Still in the air.
    const auto wheel = [&](int i) { return drives[i]->LeftChainWheel[0]->localPosition().y; };
    const auto bone = [&](int i) { return drives[i]->leftTrackBones[0]->localPosition().y; };
    const float hanging = drives[0]->wheelOffset;
    EXPECT_NEAR(wheel(0), built[0] - hanging + 0.04f, 1e-4f);  // RussianTank's row.
    EXPECT_NEAR(bone(0), built[0] - hanging - 0.25f, 1e-4f);
    // No row fits, so the wheel stays where it was built.
    EXPECT_NEAR(wheel(1), built[1], 1e-4f);
    EXPECT_NEAR(wheel(2), built[2] - hanging + 0.03f, 1e-4f);  // "Tank"'s.
    EXPECT_NEAR(bone(2), built[2] - hanging - 0.8f, 1e-4f);

    Play(6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(drives[i]->object().position().z, 1) << i;  // All three drive off.
        const Vec2 scroll = drives[i]->leftTrack->Get<Drawable>()->material.uvOffset;
        // The tag picks the axis: the first and third tanks scroll along x, the retagged one along
        // y, and neither kind touches the other axis.
        EXPECT_EQ(scroll.x != 0, i != 1) << i;
        EXPECT_EQ(scroll.y != 0, i == 1) << i;
    }
}

}  // namespace
}  // namespace bw
