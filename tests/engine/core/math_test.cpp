/*
 * Pins down the conventions of the math helpers: Euler order and wrapping, results for directions
 * that are too short or parallel, motion that lands exactly on its goal, rounding, number printing
 * and random ranges.
 */
#include "engine/core/math.h"

#include <set>

#include "engine/core/strings.h"
#include "support/world_test.h"

namespace bw {
namespace {

TEST(Math, EulerAnglesFollowTheAxesAndReadBackWrapped) {
    EXPECT_TRUE(Near(FromEuler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(
        Near(FromEuler(90, 90, 90) * kRight, kRight));  // Right rolls up, pitches forward, yaws right.

    // Angles read back lie from 0 up to 360. A pitch past 90 comes back mirrored: 120 reads as 60
    // with yaw and roll at 180.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -90, -1}, {350, 270, 359}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}},
                                           {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(ToEuler(FromEuler(given)), read, 0.01f));
}

TEST(Math, DegenerateDirectionsAreHarmless) {
    const Vec3 tiny{1e-7f, 0, 0};
    EXPECT_EQ(Normalized(tiny), Vec3{});
    EXPECT_EQ(Angle(tiny, kUp), 0);
    EXPECT_EQ(LookAlong(tiny), Quat{});
    EXPECT_TRUE(Near(LookAlong(kUp) * kForward, kUp));
    // Opposite directions leave the axis open, so just the turned vector is checked.
    EXPECT_TRUE(Near(RotationBetween(kRight, -kRight) * kRight, -kRight));
    EXPECT_TRUE(Near(LookAlong({1, -1, 0}) * kRight, -kForward));
}

TEST(Math, ApproachesClampAndLandExactly) {
    EXPECT_EQ(Lerp(0.1f, 0.7f, 5), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, -5), 0.1f);
    EXPECT_NEAR(BlendAngle(350, 10, 0.5f), 360, 1e-4);

    const Vec3 place{0.3f, 0.7f, -2.1f};
    const Quat facing = FromEuler(12, 200, 0);
    Vec3 position, sprung, velocity;
    Quat rotation;
    // About 2.23 units at 0.1 a call take 23 calls, and a turn of at most 180 degrees at 7 takes
    // 26, so both land well before 100 and must then stay put. Spring carries its speed between
    // calls in velocity.
    for (int i = 0; i < 100; ++i) {
        position = MoveToward(position, place, 0.1f);
        rotation = TurnToward(rotation, facing, 7);
        sprung = Spring(sprung, place, velocity, 0.2f, 0.02f);
        ASSERT_LE(Length(sprung), Length(place) + 1e-5f);
    }
    EXPECT_EQ(position, place);
    EXPECT_EQ(rotation, facing);
    EXPECT_TRUE(Near(sprung, place));
}

TEST(Math, NumbersRoundToEvenAndPrintPlainly) {
    // The extra brackets keep the macro from splitting the lists at their commas.
    EXPECT_EQ((std::array{Round(0.5f), Round(1.5f), Round(2.5f), Round(-2.5f)}), (std::array{0, 2, 2, -2}));
    EXPECT_EQ(Concat(200.0f, ' ', 0.85f, ' ', -0.0f, ' ', 1000000.0f, ' ', 7), "200 0.85 0 1000000 7");
}

TEST(Rng, IntegerRangesExcludeTheirUpperEnd) {
    Rng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(rng.Int(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(rng.Int(5, 5), 5);
}

}  // namespace
}  // namespace bw
