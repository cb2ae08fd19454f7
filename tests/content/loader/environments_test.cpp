/*
 * Builds each whole environment from its data and tests it along its ring road. Build returns the
 * four sides of the road in world space; one test sweeps them with spheres and rays to prove the
 * road level and clear, and the other puts a camera at each corner and counts draw calls. The
 * road's measures come from the list of instances at the end.
 */
#include "content/loader/environment.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace bw {
namespace {

// The rectangle is relative to the environment's origin, and its y is the z of the world.
struct RingRoad {
    Environment environment;
    Rect centerLine;
};

void PrintTo(const RingRoad& road, std::ostream* out) {
    *out << FolderOf(road.environment);
}

class WholeEnvironment : public WorldTest, public testing::WithParamInterface<RingRoad> {
protected:
    /// Builds the environment, and returns the four sides of its ring road in the world.
    std::vector<std::pair<Vec3, Vec3>> Build() {
        const EnvironmentData data = EnvironmentData::Read(GetParam().environment);
        Assemble([&] { data.Build({}); });
        const auto [low, high] = GetParam().centerLine;
        const std::array<Vec3, 4> corners{
            {{low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}}};
        std::vector<std::pair<Vec3, Vec3>> sides;
        // Each side starts where the one before it ended, and the remainder joins the fourth back
        // to the first corner.
        for (size_t i = 0; i < 4; ++i)
            sides.emplace_back(data.origin + corners[i], data.origin + corners[(i + 1) % 4]);
        return sides;
    }
};

TEST_P(WholeEnvironment, HasARingRoadThatIsLevelAndClearForTanks) {
    for (const auto& [from, to] : Build()) {
        const Vec3 heading = Normalized(to - from);
        const float length = Distance(from, to);
        for (const float aside : {-3.0f, 0.0f, 3.0f}) {
            // A sphere of radius 2 at height 2.2 passes 0.2 above a level road. With lanes 3 to
            // either side, the three sweeps clear a strip of 10 units, 5 on each side of the
            // center line.
            const Vec3 start = from + Cross(kUp, heading) * aside + kUp * 2.2f;
            const auto obstacle = Physics::CastSphere({start, heading}, 2, length);
            // The name is read only when the check fails, which is when there is an obstacle to
            // ask.
            EXPECT_FALSE(obstacle) << obstacle->collider->object().parent()->name();
            // A ray straight down at every unit finds dips and bumps over 0.03. Where there is no
            // ground at all, value() throws and the test fails.
            for (float along = 0; along < length; along += 1)
                ASSERT_NEAR(Physics::CastRay({start + heading * along, -kUp}).value().distance, 2.2f, 0.03f)
                    << along;
        }
    }
}

TEST_P(WholeEnvironment, KeepsWithinTheLowestQualitysDrawCallsSeenFromItsCorners) {
    // The window is declared before the renderer and so outlives it.
    const Window window({.size = {32, 32}, .offscreen = true});
    Renderer renderer;
    Display::SetSize({160, 90});
    // The quality is set before Build, so the environment is also assembled at the lowest level.
    Quality::SetLevel(0);
    const auto sides = Build();
    Object& eye = Object::Make("Camera").Add<Camera>().object();
    for (const auto& [from, to] : sides) {
        // The eye stands 2 above the corner and is turned 45 degrees away from the side that
        // starts there.
        eye.Place(from + kUp * 2.0f, LookAlong(to - from) * FromEuler(0, 45, 0));
        renderer.Capture();
        EXPECT_LT(renderer.stats().drawCalls, 100) << "half is left for people and the interface";
    }
}

// The test names come from PrintTo, so a folder's name must be usable as a test name, and no two
// may be the same.
INSTANTIATE_TEST_SUITE_P(Every, WholeEnvironment,
                         testing::Values(RingRoad{Environment::Suburbs, {{-110, -100}, {110, 100}}},
                                         RingRoad{Environment::Port, {{-120, 92}, {130, 170}}},
                                         RingRoad{Environment::Industrial, {{-66, -101}, {66, 84}}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace bw
