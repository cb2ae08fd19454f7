/*
 * Builds pieces of scenery by name and judges them from the outside: the meshes they draw, the
 * colliders that rays meet, the sharing of meshes between equal pieces and the refusal of bad
 * sizes. Rays stand in for shots, and the tag of the object they hit tells which substance was
 * struck. Pieces stay in the scene until a test switches them off or restarts the world, so tests
 * that reuse one spot must clear it themselves.
 */
#include "content/scenery/scenery.h"

#include "content/scenery/piece.h"
#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "support/world_test.h"

namespace bw {
namespace {

using SceneryTest = WorldTest;

// One NaN or infinity among the summed values makes the whole sum non-finite, so a single test
// covers position and texture coordinates. A normal that is zero or NaN fails the length
// comparison.
bool IsSound(const Mesh& mesh) {
    const auto finite = [](const Vertex& v) {
        return std::isfinite(LengthSquared(v.position) + v.uv.x + v.uv.y) && Length(v.normal) > 0.9f;
    };
    // The check for emptiness must come first, because the maximum of an empty range is undefined.
    // If the largest index is in range, all of them are.
    return !mesh.indices.empty() && std::ranges::max(mesh.indices) < mesh.vertices.size() &&
           std::ranges::all_of(mesh.vertices, finite);
}

TEST_F(SceneryTest, EveryKindBuildsSoundMeshesAtOddSizes) {
    // Walks the list of kinds itself, so a newly listed kind is tested without a change here.
    for (const SceneryKind& kind : SceneryKinds()) {
        int variant = 0;
        for (const Vec3& scale : {Vec3{1}, Vec3{0.25f}, Vec3{2.5f, 0.25f, 1}, Vec3{0.25f, 2, 2}}) {
            // The variant goes up as it is passed on, so the number printed on failure is one more
            // than that of the piece built: "1" means variant 0.
            const Object& piece = PlaceScenery(kind.name, {}, 0, {kind.usualSize * scale, variant++});
            const std::vector<Ref<Model>> models = piece.GetAll<Model>();
            EXPECT_FALSE(models.empty()) << kind.name;
            for (const Ref<Model>& model : models)
                EXPECT_TRUE(IsSound(*model->mesh())) << kind.name << ' ' << variant;
        }
    }
}

TEST_F(SceneryTest, ShotsFindTheRightSubstance) {
    struct Shot {
        std::string_view kind;
        Ray ray;
        std::string_view tag;  ///< Empty for a miss.
    };
    // Origins and directions are in the piece's own space, so a row stays true wherever the piece
    // is placed and however it is turned.
    const Shot shots[] = {
        {"house", {{1.5f, 3, 9}, -kForward}, "Stone"},
        {"house", {{0, 4.5f, 9}, -kForward}, "Glass"},
        {"house", {{0, 20, 1}, -kUp}, "Stone"},
        {"house", {{9, 7, 1.5f}, -kRight}, "Stone"},
        {"house", {{9, 9, 3}, -kRight}, ""},
        {"ruin", {{0, 1.7f, 9}, -kForward}, ""},
        {"ruin", {{-4, 1.7f, 9}, -kForward}, "Stone"},
        {"sandbag-nest", {{1, 0.9f, 9}, -kForward}, "Dirt"},
        {"sandbags", {{0, 1.2f, 9}, -kForward}, ""},
        {"crate", {{0, 0.5f, 9}, -kForward}, "Wood"},
        {"barrel", {{0, 0.5f, 9}, -kForward}, "Metal"},
        {"crater", {{1, 9, 0.3f}, -kUp}, "Dirt"},
        {"rubble", {{0.5f, 9, 0.3f}, -kUp}, "Stone"},
        {"warehouse", {{0, 1.7f, 15}, -kForward}, "Stone"},
        {"open-warehouse", {{0, 1.7f, 15}, -kForward}, ""},
        {"open-hall", {{4.5f, 1.7f, 0}, kForward}, "Stone"},
        {"open-hall", {{0, 1.7f, 0}, kRight}, ""},
        {"greenhouse", {{0, 1.7f, 0}, kRight}, ""},
        {"greenhouse", {{0, 2, 0}, kForward}, "Glass"},
        {"quay", {{0.5f, 0.3f, -5}, kForward}, "Stone"},
        {"crane", {{0, 2, 9}, -kForward}, ""},
        {"cargo-ship", {{13.5f, 9, 4}, -kUp}, "Metal"},
        {"road", {{0, 9, 0}, -kUp}, "Stone"},
    };
    for (const Shot& shot : shots) {
        // Off the origin and at an odd angle, so that colliders which ignored the piece's place or
        // turn would be missed.
        Object& piece = PlaceScenery(shot.kind, {100, 0, 50}, 37);
        const Ray ray{piece.PointToWorld(shot.ray.origin), piece.DirectionToWorld(shot.ray.direction)};
        const auto hit = Physics::CastRay(ray, 30, LayerMask::Of({kSceneryLayer}));
        EXPECT_EQ(hit ? hit->collider->object().tag() : "", shot.tag) << shot.kind;
        // The next piece goes to the same spot, and this one would otherwise stand in the way of
        // its ray.
        piece.SetActive(false);
    }
}

TEST_F(SceneryTest, AStretchedKindStretchesItsColliders) {
    PlaceScenery("bunker", {}, 90, {{16, 6, 3}});
    // Casts from 20 m out back toward the centre and subtracts the distance flown, which gives how
    // far the collider reaches on that side. The start is raised by 0.1 m to keep level rays off
    // the very bottom.
    const auto reach = [](Vec3 side) {
        return 20 - Physics::CastRay({kUp * 0.1f + side * 20.0f, -side}).value().distance;
    };
    // The quarter turn lays the 16 m width along forward, so half of it, 8, is found there, and
    // half the 3 m depth to the right. Upward the ray starts at 20.1 and meets the top at 6 after
    // 14.1 m, hence 5.9.
    EXPECT_NEAR(reach(kForward), 8, 0.05f);
    EXPECT_NEAR(reach(kRight), 1.5f, 0.05f);
    EXPECT_NEAR(reach(kUp), 5.9f, 0.05f);
}

TEST_F(SceneryTest, EqualPiecesShareMeshesWhichEndWithTheLastOfThem) {
    // A weak pointer, so that the test does not itself keep the mesh alive and spoil the last
    // check.
    const auto meshOf = [](const Object& piece) { return std::weak_ptr(piece.Get<Model>()->mesh()); };
    const auto mesh = meshOf(BuildScenery("tree"));
    EXPECT_EQ(meshOf(BuildScenery("tree")).lock(), mesh.lock());
    EXPECT_NE(meshOf(BuildScenery("tree", {.variant = 1})).lock(), mesh.lock());
    Restart();
    EXPECT_TRUE(mesh.expired());
}

TEST_F(SceneryTest, BadRequestsAreRefusedAndLeaveNothingBehind) {
    EXPECT_THROW(BuildScenery("castle"), std::invalid_argument);
    EXPECT_THROW(BuildScenery("house", {.variant = -1}), std::invalid_argument);
    // Negative, too small, too large and not a number. NaN compares false with any bound, so a
    // plain "less than" or "greater than" test would let it through.
    for (const float width : {-3.0f, 0.01f, 1e9f, std::nanf("")})
        EXPECT_THROW(BuildScenery("house", {{width, 0, 0}}), std::invalid_argument);
    EXPECT_TRUE(RootObjects().empty());
}

}  // namespace
}  // namespace bw
