/*
 * Checks a cart that runs along a track and a director that moves the camera to the viewpoint in
 * charge. Both are judged by where their objects stand after some steps.
 */
#include "engine/addons/camera_rig/track.h"
#include "engine/addons/camera_rig/viewpoint.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace bw {
namespace {

using CameraRigTest = WorldTest;

TEST_F(CameraRigTest, ACartKeepsItsSpeedOverUnevenStopsOfAMovedCopyAndStopsAtTheEnd) {
    const auto& original =
        Object::Make("Track").Add<SmoothTrack>(std::vector<Vec3>{{}, {0, 0, 2}, {0, 0, 10}});
    auto& cart = Object::Make("Cart").Add<TrackCart>();
    cart.track = original.Copy();
    // The quarter turn lays the track's z along x and the lift puts it at y = 1. After 50 steps,
    // one second at speed 4, the cart is therefore at {4, 1, 0}.
    cart.track->object().Place(kUp, FromEuler(0, 90, 0));
    cart.speed = 4;
    Step(50);
    EXPECT_TRUE(Near(cart.object().position(), {4, 1, 0}, 0.1f));
    // Four seconds at speed 4 would be 16 m, but the track ends at 10.
    Play(3);
    EXPECT_TRUE(Near(cart.object().position(), {10, 1, 0}));
}

TEST_F(CameraRigTest, TheDirectorFilmsFromTheLatestViewpointAndStaysPutWithoutOne) {
    Object& eye = Object::Make("Eye");
    const auto& camera = eye.Add<Camera>();
    eye.Add<ViewDirector>();
    const auto viewpointAt = [](Vec3 place) -> Viewpoint& {
        Object& object = Object::Make("Viewpoint");
        object.SetPosition(place);
        return object.Add<Viewpoint>();
    };
    Viewpoint &first = viewpointAt(kUp), &second = viewpointAt(kRight);
    second.subject = Object::Make("Subject");
    second.fieldOfView = 30;
    Step();
    EXPECT_TRUE(Near(eye.position(), kRight));
    EXPECT_TRUE(Near(eye.forward(), -kRight));
    EXPECT_EQ(camera.fieldOfView, 30);

    // Losing the second viewpoint hands the view back to the first; losing that one too leaves the
    // eye where it was.
    for (Viewpoint* leaving : {&second, &first}) {
        Destroy(leaving->object());
        Step(2);
        EXPECT_TRUE(Near(eye.position(), kUp));
    }
}

}  // namespace
}  // namespace bw
