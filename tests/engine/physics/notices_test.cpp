/*
 * Checks which trigger and contact notices objects get, in what order, and when none may come.
 * Most tests place a Zone or a Ball with a Witness, step the world, and compare the lines that the
 * Witness gathered. Take() empties those lines, so a second check sees only what came after the
 * first. Stays are merely counted, and that count runs on until a test resets it.
 */
#include "engine/physics/props.h"

namespace bw {
namespace {

using namespace Props;
using PhysicsNotices = WorldTest;

// Returns the Witness, from which a test reaches the trigger itself through Get<Collider>().
Witness& Zone(Vec3 center, Vec3 size = Vec3{4}) {
    return Block(center, size, "zone").SetTrigger(true).object().Add<Witness>();
}

TEST_F(PhysicsNotices, ATriggerTellsBothSidesAndTheBodyAbove) {
    Witness& zone = Zone({});
    Object& walker = At("walker", {});
    walker.Add<RigidBody>().SetKinematic(true);
    Object& head = walker.AddChild("head");
    head.Add<SphereShape>();
    Witness& whole = walker.Add<Witness>();
    Witness& part = head.Add<Witness>();

    // The first step brings the enter and each of the other 100 a stay, hence the count of 100
    // below.
    Step(101);
    // The zone's edge runs through (2, 2), about 0.57 from this centre, while its faces are only
    // 0.4 away along each axis. A sphere with a radius between the two overlaps in bounds but not
    // in shape, and must count as gone.
    walker.SetPosition({2.4f, 2.4f, 0});  // Off the edge, but within the box around it.
    Step(2);
    EXPECT_EQ(zone.Take(), (Lines{"enter head", "exit head"}));
    EXPECT_EQ(whole.Take(), (Lines{"enter zone", "exit zone"}));
    EXPECT_EQ(part.Take(), (Lines{"enter zone", "exit zone"}));
    EXPECT_EQ(zone.stays, 100);
}

TEST_F(PhysicsNotices, SceneryIsSilentUntilItIsMovedAndHidingSendsNoExit) {
    Witness& zone = Zone({});
    Collider& block = Block({});
    Step(3);
    EXPECT_EQ(zone.Take(), Lines{});

    block.object().Move({0.1f, 0, 0});
    Step();
    block.SetEnabled(false);
    Step();
    block.SetEnabled(true);
    Step();
    block.object().SetPosition({500, 0, 0});
    Step();
    block.object().SetPosition({});
    Step();
    Destroy(block.object());
    Step(3);
    // In order: the small move brings the first enter, disabling brings nothing, enabling brings
    // the second enter, the jump to 500 the exit, and the return the third enter. Destroying the
    // block adds no exit.
    EXPECT_EQ(zone.Take(), (Lines{"enter block", "enter block", "exit block", "enter block"}));
}

TEST_F(PhysicsNotices, ATriggerHearsOnlyTheLayersItMeetsAndHearsTheRestWhenToldAgain) {
    Witness& zone = Zone({});
    zone.Get<Collider>()->SetMeetsLayers(LayerMask::AllBut({5}));
    Object& kept = At("kept", {});
    kept.Add<SphereShape>();
    kept.Add<RigidBody>().SetKinematic(true);
    Object& left = At("left", kRight);
    left.SetLayer(5);
    left.Add<SphereShape>();
    left.Add<RigidBody>().SetKinematic(true);
    Witness& leftSide = left.Add<Witness>();
    Step(2);
    EXPECT_EQ(zone.Take(), Lines{"enter kept"});

    zone.Get<Collider>()->SetMeetsLayers(LayerMask::All());
    Step();
    left.SetLayer(4);
    kept.SetLayer(5);
    // One side's refusal is enough to part a pair: the zone now meets every layer, but left no
    // longer meets the zone's. Moving kept to layer 5 changes nothing, since the zone has met that
    // layer since the last change.
    left.Get<Collider>()->SetMeetsLayers(LayerMask::Of({4}));
    Step();
    EXPECT_EQ(zone.Take(), (Lines{"enter left", "exit left"}));
    EXPECT_EQ(leftSide.Take(), (Lines{"enter zone", "exit zone"}));
}

TEST_F(PhysicsNotices, ABodysChildTriggerIgnoresItAndCarriesNoWeight) {
    Floor();
    RigidBody& ball = Ball({0, 0.5f, 0});
    Object& sense = ball.object().AddChild("sense");
    sense.Add<SphereShape>(3).SetTrigger(true);
    Witness& witness = sense.Add<Witness>();
    Play(1);
    EXPECT_EQ(witness.Take(), Lines{"enter floor"});
    // A solid sphere of radius 3 would reach 2.5 below the floor's top and lift the ball.
    EXPECT_TRUE(Near(ball.object().position(), {0, 0.5f, 0}, 0.005f));
}

TEST_F(PhysicsNotices, ContactsBeginStayAtRestAndEnd) {
    Witness& floor = Floor().object().Add<Witness>();
    RigidBody& ball = Ball({0, 1.5f, 0});
    Witness& witness = ball.object().Add<Witness>();
    Play(3);
    EXPECT_TRUE(Near(witness.firstPoint.normal, kUp));
    EXPECT_TRUE(Near(floor.firstPoint.normal, -kUp));
    // The ball falls 1 m before it touches, and the root of 2 * 9.81 * 1 is 4.43. The sign is
    // positive because the velocity is the other side's as seen from the ball.
    EXPECT_NEAR(witness.impactVelocity.y, 4.4f, 0.3f);
    // Landing has already added stays, so the count starts afresh for the ten steps at rest.
    witness.stays = 0;
    Step(10);
    EXPECT_EQ(witness.stays, 10);

    ball.Push(kUp * 5.0f, PushMode::Impulse);
    Step(5);
    EXPECT_EQ(witness.Take(), (Lines{"begin floor", "end floor"}));
    EXPECT_EQ(floor.Take(), (Lines{"begin ball", "end ball"}));
}

TEST_F(PhysicsNotices, ARestingBodyFallsWhenItsFloorStopsCounting) {
    // Each change takes the support from a ball already at rest, which therefore has to start
    // moving again with no push.
    const std::function<void(Collider&, Collider&)> changes[] = {
        [](Collider&, Collider&) { Physics::SetLayersMeet(0, 5, false); },
        [](Collider& floor, Collider& ball) { Physics::IgnorePair(floor, ball); },
        [](Collider&, Collider& ball) { ball.SetTrigger(true); },
        [](Collider& floor, Collider&) { floor.SetMeetsLayers(LayerMask::AllBut({5})); },
        [](Collider& floor, Collider&) { Destroy(floor.object()); },
        [](Collider& floor, Collider&) {
            // The floor's top ends at -20, well below the -4.4 or so that the ball reaches in one
            // second.
            floor.object().Move({0, -20, 0});
        },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        Restart();
        Collider& floor = Floor();
        Object& ball = Ball({0, 0.5f, 0}).object();
        ball.SetLayer(5);
        Play(2);
        EXPECT_NEAR(ball.position().y, 0.5f, 0.005f);
        change(floor, *ball.Get<Collider>());
        Play(1);
        EXPECT_LT(ball.position().y, -3);
    }
}

TEST_F(PhysicsNotices, AFastProjectileMissesNeitherTriggerNorThinWall) {
    Witness& zone = Zone({0, 0, 10.7f}, {4, 4, 0.05f});
    Block({0, 0, 21.3f}, {4, 4, 0.05f}, "wall");
    RigidBody& shell = Ball({}, 0.05f);
    Witness& witness = shell.object().Add<Witness>();
    // At 0.02 s a step the shell covers 6 m each time, so its stops at 6, 12, 18 and 24 would lie
    // on either side of both thin plates.
    shell.Push(kForward * 300.0f, PushMode::VelocityChange);
    Step(6);
    EXPECT_EQ(zone.Take(), (Lines{"enter ball", "exit ball"}));
    EXPECT_EQ(witness.Take().at(2), "begin wall");
    EXPECT_LT(shell.object().position().z, 21.3f);
}

TEST_F(PhysicsNotices, ANoticeMayHideWhatOthersWereToBeToldAbout) {
    struct Pickup final : Component {
        void OnTriggerEnter(Collider&) override {
            ++taken;
            object().SetActive(false);
        }
        int taken = 0;
    };
    Pickup& pickup = Zone({}).object().Add<Pickup>();
    Witness& first = Ball(kRight).object().Add<Witness>();
    Witness& second = Ball(-kRight).object().Add<Witness>();
    Step(3);
    EXPECT_EQ(pickup.taken, 1);
    // Both balls enter in the same step, but the pickup hides during the first notice, so only one
    // ball is told. The sum leaves open which one.
    EXPECT_EQ(first.lines.size() + second.lines.size(), 1u);
}

}  // namespace
}  // namespace bw
