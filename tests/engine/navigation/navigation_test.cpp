/*
 * Bakes walkable meshes from small scenes and checks the routes and agents that use them. A test
 * lays out floor and blocks, bakes, then gives an agent a goal and steps until its path is gone,
 * which is how arrival is told. Baking has to come before the first goal, since an agent without a
 * mesh is not on one.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/path_agent.h"
#include "engine/physics/props.h"

namespace bw {
namespace {

using namespace Props;

class NavigationTest : public WorldTest {
protected:
    // Takes the height last, after x and z.
    static Vec3 Yard(float x, float z, float y = 0) { return kFarAway + Vec3{x, y, z}; }

    /// A yard with a house of 10 m by 10 in its middle.
    static void BuildYard() {
        Floor(kFarAway, 80);
        // The walls stand 5 m from the middle and the roof is at height 4, which the distances in
        // the tests build on.
        Block(Yard(0, 0, 2), {10, 4, 10}, "house");
    }

    static PathAgent& Agent(Vec3 position) {
        Object& object = At("agent", position);
        // The capsule's centre is raised by half its height, so the object's position is at the
        // feet.
        object.Add<CapsuleShape>(0.3f, 1.8f, kUp * 0.9f);
        return object.Add<PathAgent>();
    }

    bool Arrives(const PathAgent& agent, float seconds = 30) {
        return PlayUntil([&] { return !agent.hasPath(); }, seconds);
    }
};

TEST_F(NavigationTest, TheMeshFollowsFixedSolidsOnly) {
    Assemble([] {
        BuildYard();
        Block(Yard(20, 0, 1), Vec3{4}).SetTrigger(true);
        Block(Yard(20, 10, 1), Vec3{4}).object().SetLayer(7);
        Block(Yard(20, 20, 1), Vec3{4}).object().Add<RigidBody>().SetKinematic(true);
        Block(Yard(20, -10, 1), Vec3{4}).object().SetActive(false);
        Navigation::Bake(
            {.layers = LayerMask::AllBut({7}), .bounds = {Yard(-30, -30, -5), Yard(30, 30, 10)}});
    });
    // A trigger, a solid on an excluded layer, a kinematic body and an inactive block stand at
    // these places, and the ground there must stay walkable.
    for (const float z : {0, 10, 20, -10}) {
        EXPECT_TRUE(Near(Navigation::NearestPoint(Yard(20, z, 0.3f), 1).value(), Yard(20, z)));
    }
    // In the middle of the house the nearest ground is over 3 m away, and x 35 is 5 m outside the
    // baked bounds.
    EXPECT_FALSE(Navigation::NearestPoint(Yard(0, 0), 3));
    EXPECT_FALSE(Navigation::NearestPoint(Yard(35, 0), 3));

    const Route around = Navigation::FindRoute(Yard(-10, 0), Yard(10, 0));
    EXPECT_TRUE(around.complete);
    // Round two corners passed 0.3 m clear of the walls, the way is 7.1 + 10.6 + 7.1, about 24.8
    // m.
    EXPECT_NEAR(around.length(), 25, 1);
    EXPECT_FALSE(Navigation::FindRoute(Yard(-10, 0), Yard(0, 0, 4)).complete);
    EXPECT_THROW(Navigation::Bake({.cellSize = 0}), std::invalid_argument);
}

TEST_F(NavigationTest, AnAgentWalksAroundAWallOnTheGroundAndArrivesExactly) {
    BuildYard();
    Navigation::Bake();
    Witness& zone = Block(Yard(15, 0), Vec3{2}).SetTrigger(true).object().Add<Witness>();
    PathAgent& agent = Agent(Yard(-15, 0, 0.7f));
    ASSERT_TRUE(agent.GoTo(Yard(15, 0, 1.5f)));
    EXPECT_TRUE(Near(agent.destination(), Yard(15, 0)));
    EXPECT_NEAR(agent.distanceLeft(), 33, 1);

    for (int i = 0; i < 600 && agent.hasPath(); ++i) {
        // Asking for the same goal again at each step must not hold the agent up.
        agent.GoTo(Yard(15, 0, 1.5f));
        Step();
        const Vec3 offset = glm::abs(agent.object().position() - kFarAway);
        ASSERT_LT(offset.y, 0.001f);
        ASSERT_GT(std::max(offset.x, offset.z), 5.1f);
    }
    EXPECT_EQ(agent.object().position(), agent.destination());
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_EQ(agent.wantedVelocity(), Vec3{});
    EXPECT_GT(agent.object().forward().x, 0.7f);
    EXPECT_EQ(zone.Take(), Lines{"enter agent"});
}

TEST_F(NavigationTest, AnAgentStopsResumesAndFollowsAMovingGoal) {
    BuildYard();
    Navigation::Bake();
    PathAgent& agent = Agent(Yard(-15, 10));
    agent.stopDistance = 1.5f;
    agent.brakes = agent.turnsObject = false;
    agent.GoTo(Yard(15, 10));
    Play(1);
    EXPECT_TRUE(Near(agent.velocity(), kRight * agent.speed, 0.3f));
    agent.Stop();
    const Vec3 stood = agent.object().position();
    Play(1);
    EXPECT_EQ(agent.object().position(), stood);
    EXPECT_TRUE(agent.hasPath());

    agent.Resume();
    for (int i = 0; i < 1000; ++i) {
        agent.GoTo(Yard(15, 10 - i * 0.02f));
        Step();
    }
    ASSERT_TRUE(Arrives(agent, 1));
    // With brakes off the agent halts once it is within 1.5 m, so it may end up to a step's length
    // nearer.
    EXPECT_NEAR(Distance(agent.object().position(), agent.destination()), 1.45f, 0.05f);
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_EQ(agent.object().forward(), kForward);
}

TEST_F(NavigationTest, ADisabledAgentIsOffTheMeshAndSnapsBackFromWhereItStands) {
    BuildYard();
    PathAgent& agent = Agent(Yard(-15, 0));
    EXPECT_FALSE(agent.onMesh());
    Navigation::Bake();
    EXPECT_TRUE(agent.GoTo(Yard(15, 0)));
    agent.Stop();
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.onMesh() || agent.GoTo(Yard(15, 0)));

    // Moved while disabled, the agent must rejoin the mesh from here, with its old path and its
    // stop forgotten.
    agent.object().SetPosition(Yard(20, 20, 1));
    agent.SetEnabled(true);
    EXPECT_TRUE(Near(agent.object().position(), Yard(20, 20)));
    EXPECT_FALSE(agent.hasPath() || agent.stopped());

    EXPECT_FALSE(agent.Teleport(Yard(200, 0)));
    EXPECT_TRUE(agent.Teleport(Yard(0, 0, 4)));
    agent.GoTo(Yard(20, 0));  // From the roof, as near as it can get.
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent.object().position().y, kFarAway.y + 4, 0.001f);
    agent.object().SetPosition(Yard(200, 0));
    Step();
    EXPECT_FALSE(agent.onMesh());
}

TEST_F(NavigationTest, AnAgentClimbsARampAndDropsByAOneWayLink) {
    BuildYard();
    // At 10.8 m long and tilted by 21.8 degrees, the ramp rises 4 m over 10 m, from the ground
    // near x -15 to the roof's edge at -5.
    Object& ramp = Block(Yard(-9.9f, 0, 1.9f), {10.8f, 0.2f, 3}).object();
    ramp.SetEuler({0, 0, 21.8f});
    // The false makes the link one-way, so the route back has to go round by the ramp, over 35 m.
    Navigation::Bake({.links = {{Yard(4, 0, 4), Yard(7, 0), false}}});
    PathAgent& agent = Agent(Yard(-18, 0));
    agent.GoTo(Yard(12, 0));
    agent.GoTo(Yard(0, 0, 4));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_TRUE(Near(agent.object().position(), Yard(0, 0, 4)));

    agent.GoTo(Yard(12, 0));
    EXPECT_TRUE(PlayUntil([&] { return agent.onLink(); }, 3));
    ASSERT_TRUE(Arrives(agent, 5));
    EXPECT_FALSE(agent.onLink());
    EXPECT_TRUE(Near(agent.object().position(), Yard(12, 0)));
    EXPECT_GT(Navigation::FindRoute(Yard(12, 0), Yard(0, 0, 4)).length(), 35);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndOneWhoStands) {
    Floor(kFarAway);
    Navigation::Bake();
    const PathAgent& idle = Agent(Yard(4, 0));
    PathAgent& east = Agent(Yard(-10, 0));
    PathAgent& west = Agent(Yard(8, 0));
    east.GoTo(Yard(10, 0));
    west.GoTo(Yard(-12, 0));
    float nearest = kInfinity;
    const auto gap = [](const PathAgent& a, const PathAgent& b) {
        return Distance(a.object().position(), b.object().position());
    };
    EXPECT_TRUE(PlayUntil(
        [&] {
            // The stop condition also samples the gaps while the agents move. Two radii of 0.3 m
            // make 0.6, so a smaller gap would be an overlap.
            nearest = std::min({nearest, gap(east, west), gap(east, idle), gap(west, idle)});
            return !east.hasPath() && !west.hasPath();
        },
        10));
    EXPECT_GT(nearest, 0.6f);
    EXPECT_TRUE(Near(idle.object().position(), Yard(4, 0)));
}

TEST_F(NavigationTest, TwoSquadsGetThroughOneDoorway) {
    Floor(kFarAway, 40);
    // Walls 20 m long and centred 10.8 m out leave -0.8 to 0.8 open, a doorway of 1.6 m for agents
    // 0.6 m wide.
    for (const float side : {-1, 1}) Block(Yard(0, side * 10.8f, 1.5f), {0.4f, 3, 20});
    Navigation::Bake();
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        // Even and odd agents start on opposite sides and swap over, so the squads meet head-on in
        // the doorway.
        const float side = i % 2 == 0 ? 1 : -1;
        agents.push_back(&Agent(Yard(side * 6, i - 6)));
        agents.back()->GoTo(Yard(side * -8, i - 6));
    }
    EXPECT_TRUE(PlayUntil([&] { return std::ranges::none_of(agents, &PathAgent::hasPath); }, 20));
}

}  // namespace
}  // namespace bw
