#include "content/explosives/rocket.h"
#include "content/vehicles/tanks.h"
#include "engine/physics/rigid_body.h"
#include "game/level/objectives/objective_counters.h"
#include "game/vehicles/destroy_tank.h"
#include "game/vehicles/tanks/cannon.h"
#include "support/mission_test.h"

namespace bw {
namespace {

class EnemyTanks : public MissionTest {
protected:
    static std::vector<Ref<Object>> Tanks() {
        std::vector<Ref<Object>> tanks;
        for (const Ref<DestroyTank>& wreck : FindAll<DestroyTank>()) tanks.emplace_back(wreck->object());
        return tanks;
    }
    static int Wrecks() {
        int shown = 0;
        for (const Object* root : RootObjects()) shown += root->name() == "Wreck" && root->active();
        return shown;
    }
    static void Strike(Object& (*build)(), const Object& tank) {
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

    PutPlayer(tank->position().x - kOrigin.x, tank->position().z - kOrigin.z - 35);
    const Ref<Object> player = Player();
    ASSERT_TRUE(PlayUntil([] { return HealthBar().fill() < 1; }, 12));
    EXPECT_LT(Length(tank->Get<RigidBody>()->velocity()), 0.5f);  // It stopped to fight.
    EXPECT_NEAR(WrapAngle(tank->FindChild("Turret")->FindChild("Gun")->localEuler().y), 0,
                0.01f);  // It only pitches.
    Play(8);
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

    Strike(BuildPlayerShell, *tanks[1]);
    Strike(BuildPlayerShell, *tanks[1]);
    Step(3);
    EXPECT_FALSE(tanks[1]);
    EXPECT_EQ(EnemyTankCount::TankCount, 0);
    EXPECT_EQ(Wrecks(), 4);
    EXPECT_TRUE(PlayUntil([] { return Outcome() == Ending::Won; }, 3.5f));
}

}  // namespace
}  // namespace bw
