/*
 * Flies a camera along paths of child points and checks how smooth the flight is, where it ends
 * and which of two paths is obeyed. Make builds a path that takes two seconds and starts when its
 * owner is switched on.
 */
#include "engine/addons/camera_paths/camera_path.h"

#include "support/world_test.h"

namespace bw {
namespace {

class CameraPaths : public WorldTest {
protected:
    CameraPath& Make(const std::vector<Vec3>& points) {
        Object& owner = Object::Make("Path");
        // Kept off until the points, the camera and the duration are set, so that the path does
        // not start half built.
        owner.SetActive(false);
        // The heading is nine times x, so the last point, at x = 10, faces 90 degrees.
        for (const Vec3& point : points) owner.AddChild("Point", point, FromEuler(20, point.x * 9, 0));
        auto& path = owner.Add<CameraPath>();
        path.camera = camera;
        path.seconds = 2;
        owner.SetActive(true);
        return path;
    }

    Object& camera = Object::Make("Camera");
};

TEST_F(CameraPaths, PassEveryPointWithoutAJumpOrARollAndRestAtTheLast) {
    const Vec3 middle{5, 3, 5};
    Make({{0, 1, 0}, middle, {10, 1, 0}});
    EXPECT_TRUE(Near(camera.position(), {0, 1, 0}));
    float nearest = kInfinity;
    for (int frame = 0; frame < 110; ++frame) {
        const Vec3 before = camera.position();
        Step();
        EXPECT_LT(Distance(before, camera.position()), 0.4f);
        EXPECT_NEAR(WrapAngle(camera.euler().z), 0, 0.5f);
        nearest = std::min(nearest, Distance(camera.position(), middle));
    }
    EXPECT_LT(nearest, 0.15f);
    EXPECT_TRUE(Near(camera.position(), {10, 1, 0}));
    EXPECT_NEAR(camera.euler().y, 90, 0.1f);
}

TEST_F(CameraPaths, TheLatestHasTheCameraAndStoppingItLeavesTheCameraThere) {
    // Slow enough to be still under way when the second path takes the camera.
    Make({{}, {9, 0, 0}}).seconds = 100;
    CameraPath& latest = Make({{0, 5, 0}, {0, 5, 9}});
    Play(1);
    latest.StopRoutines();
    const Vec3 halted = camera.position();
    Play(1);
    EXPECT_NEAR(halted.y, 5, 1e-3f);
    EXPECT_TRUE(Near(camera.position(), halted));
}

}  // namespace
}  // namespace bw
