/*
 * Checks casts and overlap queries against shapes placed, scaled and changed through their
 * objects. None of these tests steps the world between a change and a query, so each answer has to
 * reflect the objects as they stand at the call. Expected distances follow from the sizes: a
 * one-metre box centred 5 m ahead is hit at 4.5.
 */
#include "engine/physics/props.h"

namespace bw {
namespace {

using namespace Props;
using PhysicsQueries = WorldTest;

TEST_F(PhysicsQueries, EveryShapeIsHitWhereItsScaledSurfaceLies) {
    struct Case {
        std::function<void(Object&)> add;
        float top;
    };
    // Each top is the local height times the Y scale of 3: the box reaches 1 + 0.5, giving 4.5,
    // and the upright capsule half of its full height 2, giving 3. The capsule lying along X
    // reaches only its radius, 0.25 * 3 = 0.75.
    const Case cases[] = {
        {[](Object& o) { o.Add<BoxShape>(Vec3{1}, kUp); }, 4.5f},
        {[](Object& o) { o.Add<SphereShape>(0.5f); }, 1.5f},
        {[](Object& o) { o.Add<CapsuleShape>(0.25f, 2); }, 3},
        {[](Object& o) { o.Add<CapsuleShape>(0.25f, 2, Vec3{}, CapsuleShape::Axis::X); }, 0.75f},
        {[](Object& o) { o.Add<MeshShape>(Grid(3)); }, 0},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.top);
        Restart();
        Object& object = At("shape", kFarAway);
        shape.add(object);
        object.SetLocalScale({2, 3, 2});
        object.SetEuler({0, 30, 0});
        const Vec3 top = kFarAway + kUp * shape.top;
        // The direction has length 7 on purpose: distances are in metres whatever its length, so a
        // limit of 4.9 must miss a surface 5 m away.
        const Ray down{top + kUp * 5.0f, {0, -7, 0}};

        const Hit hit = Physics::CastRay(down).value();
        EXPECT_TRUE(Near(hit.point, top));
        EXPECT_TRUE(Near(hit.normal, kUp, 1e-6f));
        EXPECT_FALSE(Physics::CastRay(down, 4.9f));
        EXPECT_NEAR(Physics::CastSphere(down, 0.5f).value().distance, 4.5f, 0.005f);
        // The capsule reaches 1 m below the origin plus its radius of 0.5, which leaves 3.5 of the
        // 5 m.
        EXPECT_NEAR(Physics::CastCapsule(down.origin, down.origin - kUp, 0.5f, -kUp).value().distance, 3.5f,
                    0.005f);
        EXPECT_NEAR(object.Get<Collider>()->bounds().max.y, top.y, 1e-3f);
        // Sinks each probe 2 cm into the surface, then lifts it 2 cm clear. InBox takes half
        // extents, so 0.5 reaches as far down as the sphere's radius.
        for (const float gap : {-0.02f, 0.02f}) {
            const Vec3 center = top + kUp * (0.5f + gap);
            const size_t expected = gap < 0 ? 1 : 0;
            EXPECT_EQ(Physics::InSphere(center, 0.5f).size(), expected);
            EXPECT_EQ(Physics::InBox(center, Vec3{0.5f}).size(), expected);
            EXPECT_EQ(Physics::InCapsule(center, center + kUp, 0.5f).size(), expected);
        }
        // A cast that starts inside a shape does not report it, and a mesh is not hit from behind.
        const Ray fromWithin{top - kUp * 0.1f, kUp};
        EXPECT_FALSE(Physics::CastRay(fromWithin));
        EXPECT_FALSE(Physics::CastSphere({fromWithin.origin, -kUp}, 0.3f));
    }
}

TEST_F(PhysicsQueries, SeeTriggersSkipLayerTwoAndKeepTheirOrder) {
    Collider& far = Block({0, 0, 9});
    Collider& trigger = Block({0, 0, 6}).SetTrigger(true);
    Collider& skipped = Block({0, 0, 3});
    skipped.object().SetLayer(kUnqueriedLayer);
    const Ray ahead;

    EXPECT_EQ(Physics::CastRay(ahead)->collider.get(), &trigger);
    EXPECT_EQ(Physics::CastRay(ahead, 20, LayerMask::All())->collider.get(), &skipped);
    EXPECT_EQ(Physics::CastLine({}, {0, 0, 20}, kQueriedLayers, Among::Solids)->collider.get(), &far);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::CastRay({{}, {}}));
    const std::vector<Hit> hits = Physics::CastRayThrough(ahead);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.get(), &trigger);
    // Here the order is not by distance: far was made first and comes first, whereas
    // CastRayThrough above gives the nearest first.
    EXPECT_EQ(Physics::InSphere({}, 20), (std::vector<Ref<Collider>>{far, trigger}));
    // The boxes around these two overlap, the shapes do not.
    EXPECT_TRUE(Physics::InBox({1.3f, 1.3f, 9}, {2, 0.1f, 1}, FromEuler(0, 0, -45)).empty());
}

TEST_F(PhysicsQueries, ShowEveryChangeAtOnce) {
    Object& parent = At("parent", {});
    RigidBody& body = parent.Add<RigidBody>();
    Object& child = parent.AddChild("child", {0, 0, 5});
    BoxShape& box = child.Add<BoxShape>();
    // A miss shows as -1, which no real hit can return.
    const auto distance = [] { return Physics::CastRay({}).value_or(Hit{.distance = -1}).distance; };

    const Hit hit = Physics::CastRay({}).value();
    EXPECT_EQ(hit.object.get(), &child);
    EXPECT_EQ(hit.body.get(), &body);
    parent.Move({0, 0, 100});
    // The child follows its parent to 105, and half its size comes off: 104.5 now, and 103 once
    // the box is 4 m wide.
    EXPECT_FLOAT_EQ(distance(), 104.5f);
    box.SetSize(Vec3{4});
    EXPECT_FLOAT_EQ(distance(), 103);
    box.SetEnabled(false);
    EXPECT_EQ(distance(), -1);
    box.SetEnabled(true);
    child.SetParent(nullptr);
    // The box is still hit, but away from its parent it no longer belongs to a body.
    EXPECT_FALSE(Physics::CastRay({}).value().body);
    child.SetActive(false);
    EXPECT_EQ(distance(), -1);
}

TEST_F(PhysicsQueries, AMeshOfBrokenTrianglesIsRefused) {
    // Index 3 lies past the three positions; the next line's two indices make no whole triangle.
    EXPECT_THROW(MakeCollisionMesh({{}, kUp, kRight}, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(MakeCollisionMesh({{}, kUp, kRight}, {0, 1}), std::invalid_argument);
}

}  // namespace
}  // namespace bw
