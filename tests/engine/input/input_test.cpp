/*
 * Posts raw events and checks what the polled input state shows after a step. Events wait for the
 * next step, and some are held back one frame longer so that a quick press or touch is not lost.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace bw {
namespace {

using InputTest = WorldTest;
using enum FingerEvent::Kind;

TEST_F(InputTest, ATapWithinOneFrameIsSeenHeldAndItsEdgesLastOneFrameWhilePaused) {
    Clock::SetScale(0);
    Input::Post(KeyEvent{Key::MouseLeft, true});
    // The release is posted in the same frame, yet the key must count as held for that frame and
    // as released in the next.
    Input::Post(KeyEvent{Key::MouseLeft, false});
    std::string seen;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        seen += Input::ButtonPressed("Fire1") ? 'P' : '-';
        seen += Input::ButtonHeld("Fire1") ? 'H' : '-';
        seen += Input::ButtonReleased("Fire1") ? "R " : "- ";
    }
    EXPECT_EQ(seen, "PH- --R --- ");
}

TEST_F(InputTest, FingersAreTrackedApart) {
    Input::Post(FingerEvent{Down, 3, {10, 10}});
    Input::Post(FingerEvent{Down, 1, {500, 10}});
    Input::Post(FingerEvent{Move, 1, {510, 10}});
    Input::Post(FingerEvent{Move, 1, {520, 5}});
    Input::Post(FingerEvent{Up, 3, {10, 10}});
    Input::Post(FingerEvent{Up, 9, {0, 0}});
    const std::vector<Finger>& fingers = Input::Fingers();
    Step();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_TRUE(fingers[0].began && fingers[1].began);
    // The touch first shows where it went down. Both moves then arrive as one delta, 500 to 520
    // and 10 to 5. Finger 9 was not down, so its event is ignored.
    EXPECT_EQ(fingers[1].position, Vec2(500, 10));
    Step();
    EXPECT_TRUE(fingers[0].ended);
    EXPECT_EQ(fingers[1].delta, Vec2(20, -5));
    Step();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(fingers[0].delta, Vec2());
}

TEST_F(InputTest, EscapeFreesACapturedMouseAndIsOtherwiseTheBackKey) {
    Input::SetMouseCaptured(true);
    for (const bool back : {false, true}) {
        Input::Post(KeyEvent{Key::Escape, true});
        Input::Post(KeyEvent{Key::Escape, false});
        Step();
        EXPECT_EQ(Input::BackPressed(), back);
        EXPECT_FALSE(Input::MouseCaptured());
        // Lets the held-back release through, so the second round starts with the key up.
        Step();
    }
}

TEST_F(InputTest, LosingFocusStopsTimeAndReleasesEverything) {
    Input::Post(KeyEvent{Key::W, true});
    Input::Post(FingerEvent{Down, 0, {10, 10}});
    Play(1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);

    Input::Post(FocusEvent{false});
    Step();
    EXPECT_TRUE(Input::Released(Key::W));
    EXPECT_TRUE(Input::Fingers().at(0).cancelled);
    // Read after the step that handles the lost focus, because the clock must stand still from
    // there on.
    const float stoppedAt = Clock::Now();
    Play(1);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_EQ(Clock::Now(), stoppedAt);

    Input::Post(FocusEvent{true});
    Step(2);
    EXPECT_GT(Clock::Now(), stoppedAt);
}

}  // namespace
}  // namespace bw
