/*
 * Checks how bodies answer to pushes, drag, friction, pose changes, joints and tethers, mostly
 * against figures worked out by hand. Physics runs in steps of 0.02 s, and drag scales the
 * velocity by 1 - drag * 0.02 in each. Tests with several cases call Restart() before each one, so
 * references into the previous world must not be kept. Many scenes stand at kFarAway, where floats
 * are coarser than near the origin, so that small tolerances are tested under hard conditions.
 */
#include "engine/physics/joints.h"
#include "engine/physics/props.h"

namespace bw {
namespace {

using namespace Props;
using RigidBodies = WorldTest;

TEST_F(RigidBodies, PushesAndDragWorkOnABodyMadeThisFrame) {
    // Speeds for a push of 10 on a mass of 4: Force and Impulse divide by the mass, Force and
    // Acceleration multiply by the step. That gives 0.05, 0.2, 2.5 and 10.
    const std::pair<PushMode, float> cases[] = {{PushMode::Force, 10 * 0.02f / 4},
                                                {PushMode::Acceleration, 10 * 0.02f},
                                                {PushMode::Impulse, 10.0f / 4},
                                                {PushMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Restart();
        RigidBody& ball = Ball({}, 0.5f, 4);
        ball.gravity = false;
        ball.angularDrag = 0;
        // A quarter turn about the vertical makes local forward point to world right, which tells
        // PushLocally from Push.
        ball.object().SetEuler({0, 90, 0});
        ball.PushLocally(kForward * 10.0f, mode);
        ball.Twist(kUp * 0.1f, mode);
        // Two steps, so that a push wrongly applied again in the second one would show.
        Step(2);
        EXPECT_TRUE(Near(ball.velocity(), kRight * speed));
        const bool weighed = mode == PushMode::Force || mode == PushMode::Impulse;
        // The ball's inertia is 0.4 * 4 * 0.5 * 0.5 = 0.4. A twist of 0.1 as an impulse thus gives
        // 0.25, a tenth of the speed 2.5; modes that ignore mass give a hundredth.
        EXPECT_TRUE(Near(ball.angularVelocity(), kUp * speed / (weighed ? 10.0f : 100.0f), 1e-5f));
        ball.drag = 4;
        Step();
        EXPECT_NEAR(ball.velocity().x, speed * 0.92f, 1e-4f);
    }
}

TEST_F(RigidBodies, ABlastFadesWithDistanceAndAPushOffCentreTurns) {
    RigidBody& near = Ball({5.5f, 0, 0});
    RigidBody& far = Ball({12, 0, 0});
    for (RigidBody* ball : {&near, &far}) ball->PushFromBlast(8, {}, 10, 5.5f, PushMode::Impulse);
    // Strength fades with the distance to the ball's surface, 5 of 10, so 8 becomes 4. The
    // direction is taken from a point 5.5 below the centre, hence the 45 degrees. The far ball's
    // surface is at 11.5, out of reach.
    EXPECT_TRUE(Near(near.velocity(), Normalized(Vec3{1, 1, 0}) * 4.0f));
    EXPECT_EQ(far.velocity(), Vec3{});

    far.PushAt(kForward, far.massCenter() - kRight * 0.5f, PushMode::Impulse);
    // An arm of 0.5 and an impulse of 1 give 0.5, and divided by the ball's inertia of 0.1 that
    // makes 5.
    EXPECT_TRUE(Near(far.angularVelocity(), kUp * 5.0f));
    EXPECT_THROW(far.Push(Vec3{kInfinity}), std::invalid_argument);
}

TEST_F(RigidBodies, WritingThePoseKeepsTheVelocityAndKinematicBodiesStay) {
    RigidBody& ball = Ball({});
    ball.gravity = false;
    ball.SetVelocity(kRight);
    Step();
    ball.object().SetPosition({0, 50, 0});
    Step();
    EXPECT_TRUE(Near(ball.object().position(), {0.02f, 50, 0}));

    ball.gravity = true;
    ball.SetKinematic(true).Push(kUp, PushMode::Impulse);
    ball.object().SetPosition({0, 9, 0});
    Play(1);
    EXPECT_EQ(ball.object().position(), Vec3(0, 9, 0));
    ball.SetKinematic(false);
    Play(1);
    // Neither the earlier speed to the right nor the push made while kinematic survives. Speed
    // grows before position in each step, so 50 steps fall 5.0 m rather than 4.9.
    EXPECT_TRUE(Near(ball.object().position(), {0, 4, 0}, 0.01f));
}

TEST_F(RigidBodies, ChildCollidersMakeOneShapeAndStacksComeToRest) {
    Floor(kFarAway);
    Object& table = At("table", kFarAway + kUp * 2.0f);
    table.Add<BoxShape>(Vec3{3, 0.2f, 3});
    RigidBody& body = table.Add<RigidBody>(10);
    for (const float x : {-1.0f, 1.0f}) table.AddChild("leg", {x, -0.5f, 0}).Add<BoxShape>(Vec3{0.2f, 1, 3});
    Crate(kFarAway + kUp * 3.0f);
    RigidBody& top = Crate(kFarAway + kUp * 4.2f);
    Play(4);
    // The legs end 1 m below the table's origin, so it rests at 1. Its top is then at 1.1, which
    // puts the crates' centres at 1.6 and 2.6.
    EXPECT_TRUE(Near(table.position(), kFarAway + kUp, 0.02f));
    EXPECT_TRUE(Near(top.object().position(), kFarAway + kUp * 2.6f, 0.05f));
    EXPECT_EQ(top.velocity(), Vec3{});
    // Weighing the parts by volume, the legs hold 1.2 of 3.0 and pull the centre down to about
    // -0.2.
    EXPECT_LT(body.localMassCenter().y, -0.1f);

    body.SetVelocity(kUp * 4.0f);
    Step(10);
    // The resting crates must be carried up: 0.2 s at 4 m/s less gravity lifts them about 0.6 from
    // 2.6.
    EXPECT_GT(top.object().position().y, kFarAway.y + 3);
}

TEST_F(RigidBodies, FrictionCombinesByTheStrongerRule) {
    using Combine = FrictionMaterial::Combine;
    const std::pair<FrictionMaterial, float> cases[] = {
        {{0.2f, Combine::Average}, 0.4f}, {{0.2f, Combine::Minimum}, 0.2f}, {{0.2f, Combine::Maximum}, 0.6f}};
    for (const auto& [material, friction] : cases) {
        Restart();
        Floor();
        RigidBody& crate = Crate({0, 0.5f, 0});
        Play(1);
        // Set only once the crate rests, so the change must reach a contact that already exists.
        crate.Get<Collider>()->material = material;
        crate.SetVelocity(kRight * 5.0f);
        Play(0.5f);
        // The floor's own friction is 0.6: averaged with 0.2 it gives 0.4, and the crate then
        // slows from 5 to about 3.04 in half a second.
        EXPECT_NEAR(crate.velocity().x, 5 - friction * 9.81f * 0.5f, 0.1f);
    }
}

TEST_F(RigidBodies, SlowMotionGlidesWithoutChangingWhatStepsRead) {
    const auto fall = [&](float scale, std::vector<float>& shown) {
        Restart();
        Clock::SetScale(scale);
        std::vector<Vec3> read;
        Object& ball = Ball({}).object();
        ball.Add<EachStep>([&] { read.push_back(ball.position()); });
        while (read.size() < 20) {
            Step();
            // Turning the ball every frame must not write the position shown between steps back
            // into the simulation, or the two read lists would differ.
            ball.Turn({0, 1, 0});
            if (read.size() > 1) shown.push_back(ball.position().y);
        }
        return read;
    };
    std::vector<float> normal, slow;
    EXPECT_EQ(fall(1, normal), fall(0.1f, slow));
    // Finds a pair where the height fails to drop; there must be none, so every slow frame shows
    // the ball lower than the last.
    EXPECT_EQ(std::ranges::adjacent_find(slow, std::less_equal{}), slow.end());
}

/// Pushed and turned at every step, as the player's soldier is.
struct Character {
    explicit Character(Vec3 feet) : object(At("character", feet)), body(object.Add<RigidBody>(80)) {
        Collider& capsule = object.Add<CapsuleShape>(0.3f, 1.8f, kUp * 0.9f);
        body.drag = 4;
        body.frozenRotation = kAllAxes;
        // The action keeps this and the capsule, so a Character must stay in place, uncopied, for
        // as long as its object is stepped.
        object.Add<EachStep>([this, &capsule] {
            using Combine = FrictionMaterial::Combine;
            // While driven, zero friction under Minimum keeps ground and walls from braking it;
            // with no stick, full friction under Maximum holds it still.
            capsule.material = stick == Vec3{} ? FrictionMaterial{1, Combine::Maximum}
                                               : FrictionMaterial{0, Combine::Minimum};
            // Dividing by the step turns a fixed impulse per step into the force that Push
            // expects.
            body.Push((stick * 83.0f - kUp * 1.3f * 13.0f) * 0.33f / Clock::PhysicsStep());
            object.Turn({0, 3, 0});
        });
    }

    // Must stay declared before body, whose initialiser uses it.
    Object& object;
    RigidBody& body;
    Vec3 stick;
};

TEST_F(RigidBodies, ACharacterRunsLevelOverSeamsAndStopsDead) {
    const std::function<void()> grounds[] = {
        [] {
            for (int i = 0; i < 900; ++i) Block(kFarAway + Vec3(i % 30 - 2, -0.5f, i / 30 - 2));
        },
        [] { At("terrain", kFarAway).Add<MeshShape>(Grid(60)); },
    };
    for (const auto& ground : grounds) {
        SCOPED_TRACE(&ground - grounds);
        Restart();
        ground();
        Character character(kFarAway);
        character.stick = Normalized(Vec3{1, 0, 0.37f});
        Play(2);
        float highest = 0, slowest = kInfinity;
        for (int i = 0; i < 200; ++i) {
            Step();
            highest = std::max(highest, std::abs(character.object.position().y - kFarAway.y));
            slowest = std::min(slowest, Dot(character.body.velocity(), character.stick));
        }
        EXPECT_LT(highest, 0.003f);
        // Each step adds 0.33 * 83 / 80 = 0.342 and then keeps 0.92 of the speed, which settles at
        // 0.342 * 0.92 / 0.08 = 3.94. Taking the slowest step catches a single snag on a seam.
        EXPECT_NEAR(slowest, 0.33f * 83 / 80 * 0.92f / 0.08f, 0.03f);

        character.stick = {};
        Play(0.5f);
        const Vec3 stood = character.object.position();
        Play(3);
        EXPECT_TRUE(Near(character.object.position(), stood, 0.0005f));
    }
}

TEST_F(RigidBodies, ACharacterSlidesAlongAWallOfBoxesAndHoldsOnARamp) {
    Floor(kFarAway);
    // The wall's near face lies at 0.3, exactly the capsule's radius, so the two touch from the
    // start.
    for (int i = -2; i < 25; ++i) Block(kFarAway + Vec3(i, 1, 0.35f), {1, 2, 0.1f});
    Character character(kFarAway);
    character.stick = Normalized(Vec3{1, 0, 1});
    Play(2);
    for (int i = 0; i < 150; ++i) {
        Step();
        // The wall takes only the sideways half of the diagonal push: 3.94 * 0.707 = 2.78 remains
        // along it, across every joint between boxes.
        ASSERT_NEAR(character.body.velocity().x, 2.78f, 0.03f);
        ASSERT_NEAR(character.object.position().z, kFarAway.z, 0.005f);
    }

    Block(kFarAway + Vec3{0, 0, -10}, {20, 0.1f, 4}).object().SetEuler({0, 0, 25});
    character.object.SetPosition(kFarAway + Vec3{-3, 0, -10});
    character.stick = kRight;
    Play(3);
    character.stick = {};
    Play(1);
    const Vec3 stood = character.object.position();
    EXPECT_GT(stood.y, kFarAway.y + 1.5f);
    // Holding still needs friction above the tangent of 25 degrees, 0.47; the standing material
    // gives 1.
    Play(3);
    EXPECT_TRUE(Near(character.object.position(), stood, 0.005f));
}

TEST_F(RigidBodies, AHingeTurnsAboutItsPinWithinItsRange) {
    RigidBody& door = Block({0.5f, 0, 0}, {1, 2, 0.1f}).object().Add<RigidBody>(10);
    // The anchor is in the door's own space, which puts the pin at the world's origin, half a
    // metre from the door's centre.
    door.object().Add<Joint>(JointSettings{
        .kind = JointSettings::Kind::Hinge, .anchor = {-0.5f, 0, 0}, .minAngle = -10, .maxAngle = 80});
    for (const float limit : {80.0f, -10.0f}) {
        for (int i = 0; i < 150; ++i) {
            // Keeps twisting after the stop is reached, so the limit must hold against a steady
            // load.
            door.Twist(kUp * Sign(limit) * 10.0f);
            Step();
        }
        EXPECT_TRUE(Near(door.object().position(), AxisRotation(kUp, limit) * Vec3{0.5f, 0, 0}, 0.02f));
    }
}

TEST_F(RigidBodies, ARagdollOfNestedBonesFallsInOnePieceAndSettles) {
    Floor(kFarAway);
    std::vector<RigidBody*> bones;
    for (int i = 0; i < 5; ++i) {
        Object& bone =
            i == 0 ? At("bone", kFarAway + kUp) : bones.back()->object().AddChild("bone", kUp * 0.4f);
        bone.Add<CapsuleShape>(0.12f, 0.5f, kUp * 0.2f);
        // Kinematic until the whole chain is built and has been stepped once, so no bone falls
        // before the others are joined to it.
        RigidBody& body = bone.Add<RigidBody>(8).SetKinematic(true);
        if (i > 0) bone.Add<Joint>(JointSettings{.connected = bones.back(), .swing = 25});
        bones.push_back(&body);
    }
    Step();
    for (RigidBody* bone : bones) bone->SetKinematic(false);
    bones.back()->Push({40, 0, 10}, PushMode::Impulse);
    Clock::SetScale(0.5f);
    Play(20);
    for (size_t i = 1; i < bones.size(); ++i) {
        const Object& bone = bones[i]->object();
        // Bones are also nested as objects, so each local position must stay at its joint while
        // parent and child both move. The angle below allows 3 degrees beyond the swing of 25.
        EXPECT_TRUE(Near(bone.localPosition(), kUp * 0.4f, 0.02f));
        EXPECT_LT(Angle(bone.localRotation() * kUp, kUp), 28);
        EXPECT_NEAR(bone.position().y, kFarAway.y + 0.12f, 0.05f);
        EXPECT_LT(Length(bones[i]->velocity()), 0.05f);
    }
}

TEST_F(RigidBodies, ATetherCarriesEvenALightBodyUntilItLetsGo) {
    RigidBody& crate = Crate({});
    crate.SetMass(0.05f);
    crate.drag = 10;
    crate.angularDrag = 5;
    SpringTether& tether = At("hand", {3, 2, 0}).Add<SpringTether>();
    tether.spring = 75;
    tether.damper = 1;
    tether.Connect(crate, {0, 0.5f, 0});
    Play(4);
    // The weight of 0.05 * 9.81 stretches a spring of 75 by under 1 cm, well inside the tolerance.
    EXPECT_TRUE(Near(crate.object().PointToWorld({0, 0.5f, 0}), {3, 2, 0}, 0.1f));
    tether.Disconnect();
    Play(2);
    // The crate hung with its centre near 1.5. Drag of 10 holds its fall to about 0.8 m/s, which
    // still takes it past 0.5 in two seconds.
    EXPECT_LT(crate.object().position().y, 0.5f);
}

}  // namespace
}  // namespace bw
