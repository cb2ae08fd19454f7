#include "content/scenery/scenery.h"

#include "content/scenery/piece.h"
#include "content/scenery/street.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace bw {
namespace {

using SceneryTest = WorldTest;

bool IsSound(const Mesh& mesh) {
    const auto finite = [](const Vertex& v) {
        return std::isfinite(LengthSquared(v.position) + v.uv.x + v.uv.y) && Length(v.normal) > 0.9f;
    };
    return !mesh.indices.empty() && std::ranges::max(mesh.indices) < mesh.vertices.size() &&
           std::ranges::all_of(mesh.vertices, finite);
}

TEST_F(SceneryTest, EveryKindBuildsSoundMeshesAtOddSizes) {
    for (const SceneryKind& kind : SceneryKinds()) {
        int variant = 0;
        for (const Vec3& scale : {Vec3{1}, Vec3{0.25f}, Vec3{2.5f, 0.25f, 1}, Vec3{0.25f, 2, 2}}) {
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
        {"road", {{0, 9, 0}, -kUp}, "Stone"},
    };
    for (const Shot& shot : shots) {
        Object& piece = PlaceScenery(shot.kind, {100, 0, 50}, 37);
        const Ray ray{piece.PointToWorld(shot.ray.origin), piece.DirectionToWorld(shot.ray.direction)};
        const auto hit = Physics::CastRay(ray, 30, LayerMask::Of({kSceneryLayer}));
        EXPECT_EQ(hit ? hit->collider->object().tag() : "", shot.tag) << shot.kind;
        piece.SetActive(false);
    }
}

TEST_F(SceneryTest, EqualPiecesShareMeshesWhichEndWithTheLastOfThem) {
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
    for (const float width : {-3.0f, 0.01f, 1e9f, std::nanf("")})
        EXPECT_THROW(BuildScenery("house", {{width, 0, 0}}), std::invalid_argument);
    EXPECT_TRUE(RootObjects().empty());
}

TEST_F(SceneryTest, TheStreetKeepsWithinTheLowestLevelsBudget) {
    const Window window({.size = {32, 32}, .offscreen = true});
    Renderer renderer;
    Display::SetSize({160, 90});
    Quality::SetLevel(0);
    Assemble(BuildStreet);
    Object& eye = Object::Make("Camera").Add<Camera>().object();
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        eye.Place({0, 2, -10}, FromEuler(0, yaw, 0));
        renderer.Capture();
        EXPECT_LT(renderer.stats().drawCalls, 100) << "half is left for people and the interface";
        EXPECT_LT(renderer.stats().triangles, 90'000);
    }
}

}  // namespace
}  // namespace bw
