/*
 * Checks that screen effects asked of Overlays reach the camera it was given and end by
 * themselves.
 */
#include "engine/addons/overlays/overlays.h"

#include "support/world_test.h"

namespace bw {
namespace {

struct OverlaysTest : WorldTest {
    OverlaysTest() { Overlays::SetCamera(camera); }
    Camera& camera = Object::Make("Camera").Add<Camera>();
};

TEST_F(OverlaysTest, TheScopeLastsOnlyWhileItIsAskedFor) {
    // Asked for once, so it lasts one step; a caller must ask again every frame to keep it.
    Overlays::ShowScope();
    Step();
    EXPECT_TRUE(camera.effects.scope);
    Step();
    EXPECT_FALSE(camera.effects.scope);
}

TEST_F(OverlaysTest, AFadeAndAShockwaveRunOutEvenWhenPaused) {
    // Game time stands still, so the effects have to run on real time.
    Clock::SetScale(0);
    Overlays::FadeInAndOut(kBlack, 0.6f);
    Overlays::Shockwave({0.5f, 0.5f}, 0.5f);
    Play(0.3f);
    // Halfway through 0.6 s, when the fade is darkest.
    EXPECT_GT(camera.effects.cover.a, 0.98f);
    EXPECT_GT(camera.effects.ripple.strength, 0);
    Play(0.4f);
    EXPECT_EQ(camera.effects.cover.a, 0);
    EXPECT_EQ(camera.effects.ripple.strength, 0);
}

TEST_F(OverlaysTest, AFadeOnAnotherCameraDoesNotLeaveTheFirstOneDark) {
    Overlays::FadeInAndOut(kBlack, 0.6f);
    Play(0.3f);
    Overlays::SetCamera(Object::Make("Other").Add<Camera>());
    Overlays::FadeInAndOut(kBlack, 0.6f);
    // The new fade no longer touches the first camera, so its cover must be cleared at the change.
    EXPECT_EQ(camera.effects.cover.a, 0);
}

}  // namespace
}  // namespace bw
