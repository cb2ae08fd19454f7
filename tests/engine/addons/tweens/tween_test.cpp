/*
 * Plays an overshooting scale tween twice on one object and checks its start, its peak and its
 * end.
 */
#include "engine/addons/tweens/tween.h"

#include "support/world_test.h"

namespace bw {
namespace {

using TweenTest = WorldTest;

TEST_F(TweenTest, ABannerPopsPastItsSizeAndSettlesEachTimeItIsPlayed) {
    Object& banner = Object::Make("Banner");
    Tween& tween = banner.Add<Tween>();
    tween.effect = Tween::Scaling(Vec3{0}, Vec3{1});
    tween.easing = Easing::Overshoot;
    for (int showing = 0; showing < 2; ++showing) {
        // Play must rewind a finished tween: the scale is 0 again before the first step.
        tween.Play();
        EXPECT_EQ(banner.localScale().x, 0);
        Step(15);
        EXPECT_NEAR(banner.localScale().x, 1.1f, 0.02f);
        Step(11);
        EXPECT_EQ(banner.localScale().x, 1);
        EXPECT_FALSE(tween.playing());
    }
}

}  // namespace
}  // namespace bw
