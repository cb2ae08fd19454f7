/*
 * Plays clips by name on one panel and reads the result from its x position. A slide covers its
 * way in 1 s at an even pace, so x tells clip time and blend weight directly: 25 steps of 0.02 s
 * from 0 towards 10 give 5.
 */
#include "engine/animation/clip_player.h"

#include "support/world_test.h"

namespace bw {
namespace {

class ClipPlayerTest : public WorldTest {
protected:
    static Clip Slide(const char* name, float from, float to, Ending ending = Ending::Hold) {
        return Clip(name, 1, ending).Move("", {{0, {from, 0, 0}}, {1, {to, 0, 0}}}, Flow::Straight);
    }
    float x() const { return panel.localPosition().x; }

    Object& panel = Object::Make("Panel");
    ClipPlayer& player = panel.Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, AClipIsNotRestartedHoldsItsLastPoseAndCanPlayAgain) {
    int ends = 0;
    player.Add(Slide("In", 0, 10).At(1, [&](Object&) { ++ends; }).Share());
    for (int i = 0; i < 25; ++i) {
        // Neither call may restart a running clip, or x would stay near 0.
        i % 2 ? player.FadeTo("In") : player.Play("In");
        Step();
    }
    EXPECT_NEAR(x(), 5, 1e-3f);
    Play(1);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying("In"));
    // Once the clip has ended the player no longer writes the pose, so other code can place the
    // panel.
    panel.SetLocalPosition({-3, 0, 0});
    Step();
    EXPECT_EQ(x(), -3);
    player.Play("In");
    Step();
    EXPECT_NEAR(x(), 0.2f, 1e-3f);
}

TEST_F(ClipPlayerTest, FadesOverlaysAndQueues) {
    player.Add(Slide("Idle", 0, 0, Ending::Loop).Share()).Add(Slide("Bite", 8, 8).Share());
    player.Play("Idle");
    player.FadeTo("Bite", 0.4f);
    EXPECT_TRUE(player.IsPlaying("Bite"));
    player.Enqueue("Idle");
    // 0.1 s into a 0.4 s fade the weight is a quarter, so 8 gives 2. The queued Idle waits for
    // Bite's full second: 25 steps are too few, 55 are enough.
    Step(5);
    EXPECT_NEAR(x(), 2, 1e-3f);
    Step(20);
    EXPECT_EQ(x(), 8);
    EXPECT_FALSE(player.IsPlaying("Idle"));
    Step(30);
    EXPECT_TRUE(player.IsPlaying("Idle"));
    EXPECT_EQ(x(), 0);
    player.Overlay("Bite", 0.5f);
    Step(30);
    EXPECT_NEAR(x(), 4, 1e-3f);
}

TEST_F(ClipPlayerTest, PlaysOnEnableInRealTimeAndBounces) {
    player.Add(Slide("Pulse", 0, 10).Share(), Ending::Bounce);
    player.playOnEnable = "Pulse";
    player.unscaledTime = true;
    player.SetSpeed("Pulse", 2);
    Clock::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(false);
        panel.SetActive(true);
        Step(30);
        // 0.6 s at speed 2 is clip time 1.2, which bounces back to 0.8. The ending given to Add
        // replaces the slide's own Hold.
        EXPECT_NEAR(x(), 8, 1e-3f);
    }
    player.Play("Missing");
    EXPECT_EQ(TakeWarnings().size(), 1u);
    EXPECT_TRUE(player.IsPlaying("Pulse"));
}

TEST_F(ClipPlayerTest, LoopsAreSmoothAcrossTheirSeam) {
    Clip clip("Whirl", 1, Ending::Loop);
    // No key stands at 1 s, so the last key must blend into the first across the seam, which 109
    // steps cross twice.
    clip.Move("", {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.75f, {-1, 0, 0}}});
    clip.Rotate("", {{0, {}}, {1 / 3.0f, FromEuler(0, 120, 0)}, {2 / 3.0f, FromEuler(0, 240, 0)}});
    player.Add(clip.Share()).Play("Whirl");
    Step();
    for (int frame = 2; frame < 110; ++frame) {
        Step();
        const float time = static_cast<float>(frame) * frameTime;
        ASSERT_NEAR(x(), std::sin(2 * kPi * time), 0.15f) << time;
        ASSERT_LE(std::abs(x()), 1.0001f);
        ASSERT_LT(Angle(panel.rotation(), FromEuler(0, 360 * time, 0)), 3) << time;
    }
}

}  // namespace
}  // namespace bw
