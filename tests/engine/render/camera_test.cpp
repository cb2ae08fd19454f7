/*
 * Checks the camera's conversions between world, viewport and screen, the choice of the main
 * camera, and the notices components get when their object enters or leaves view. Conversions are
 * compared with points worked out by hand for a camera that looks along +x. The view test changes
 * one thing at a time and reads the signs a Watcher collected since the last change.
 */
#include "engine/render/camera.h"

#include "engine/platform/display.h"
#include "engine/render/model.h"
#include "support/world_test.h"

namespace bw {
namespace {

using CameraTest = WorldTest;

Camera& MakeCamera(std::string_view tag = {}) {
    Object& object = Object::Make("Camera");
    object.SetTag(tag);
    return object.Add<Camera>();
}

struct Watcher final : Component {
    std::string notices;
    void OnEnterView() override { notices += '+'; }
    void OnLeaveView() override { notices += '-'; }
};

TEST_F(CameraTest, ConvertsPointsAndRaysEvenWhileDisabled) {
    Display::SetSize({800, 400});
    Camera& camera = MakeCamera();
    // At depth 5 this sees 5 up and, as the screen is twice as wide as high, 10 to the side. The
    // first point is off by exactly that, hence (1, 1).
    camera.fieldOfView = 90;
    camera.nearPlane = 1;
    camera.object().Place({10, 2, 0}, FromEuler(0, 90, 0));
    camera.SetEnabled(false);

    // It looks along +x, so its right is -z.
    EXPECT_TRUE(Near(camera.ToViewport({15, 7, -10}), {1, 1, 5}));
    EXPECT_TRUE(Near(camera.ToScreen({15, 2, 5}), {200, 200, 5}));
    EXPECT_TRUE(Near(camera.FromScreen({200, 200, 5}), {15, 2, 5}));
    EXPECT_LT(camera.ToViewport({5, 2, 0}).z, 0);
    // The ray starts on the near plane, 1 ahead and, at the top edge, 1 up.
    const Ray ray = camera.ViewportRay({0.5f, 1});
    EXPECT_TRUE(Near(ray.origin, {11, 3, 0}));
    EXPECT_TRUE(Near(ray.direction, Normalized(Vec3{1, 1, 0})));

    camera.orthographic = true;
    camera.halfHeight = 3;
    // The view is now 6 to each side and 3 down, whatever the depth. Screen y = 0 is the bottom,
    // and x is 10 + 1 + 9 = 20.
    EXPECT_TRUE(Near(camera.ScreenRay({800, 0}).At(9), {20, -1, -6}));
}

TEST_F(CameraTest, TheMainOneIsTheFirstLiveOneWithTheTag) {
    MakeCamera();
    EXPECT_FALSE(Camera::Main());
    Camera& first = MakeCamera(kMainCameraTag);
    Camera& second = MakeCamera(kMainCameraTag);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main().get(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main().get(), &first);
}

TEST_F(CameraTest, NoticesFollowTheFrustumTheMaskAndTheLayerDistance) {
    Camera& camera = MakeCamera();
    Object& thing = Object::Make("Thing");
    thing.SetPosition({0, 0, 20});
    thing.SetLayer(4);
    auto& model = thing.Add<Model>(std::make_shared<Mesh>(Mesh{.vertices = {{Vec3{-1}}, {Vec3{1}}}}));
    auto& watcher = thing.Add<Watcher>();
    // Applies one change, runs two steps and empties the notices, so every result belongs to its
    // own change.
    const auto after = [&](auto change) {
        change();
        Step(2);
        return std::exchange(watcher.notices, {});
    };

    EXPECT_EQ(after([] {}), "+");
    EXPECT_TRUE(model.visible());
    EXPECT_EQ(after([&] {
                  camera.object().SetEuler({0, 47, 0});
              }),
              "")
        << "its centre is out, its edge still in";
    EXPECT_EQ(after([&] { camera.object().SetEuler({0, 60, 0}); }), "-");
    // The first camera still looks away, so from here on the notices depend on this one alone.
    Camera& other = MakeCamera();
    EXPECT_EQ(after([] {}), "+");
    EXPECT_EQ(after([&] { other.layers = LayerMask::AllBut({4}); }), "-");
    EXPECT_EQ(after([&] { other.layers = LayerMask::All(); }), "+");
    // The thing is 20 away: a limit of 15 for its layer hides it, and 25 shows it again.
    EXPECT_EQ(after([&] { other.layerDistances[4] = 15; }), "-");
    EXPECT_EQ(after([&] { other.layerDistances[4] = 25; }), "+");
    EXPECT_EQ(after([&] { model.SetEnabled(false); }), "-");
    EXPECT_FALSE(model.visible());
}

}  // namespace
}  // namespace bw
