#include "engine/core/geometry.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Rect, OverlapsOnlyWhereBothAxesShareMoreThanTheMargin) {
    const Rect box{{0, 0}, {10, 4}};
    struct Case {
        Rect other;
        float margin;
        bool overlaps;
    };
    for (const auto& [other, margin, overlaps] : {
             Case{{{2, 1}, {3, 2}}, 0, true},      // inside
             Case{{{-5, -5}, {20, 20}}, 0, true},  // around
             Case{{{10, 0}, {12, 4}}, 0, false},   // edge to edge
             Case{{{9, 5}, {12, 8}}, 0, false},    // over on x, apart on y
             Case{{{9.5f, 1}, {12, 3}}, 0, true},
             Case{{{9.5f, 1}, {12, 3}}, 1, false},  // by less than the margin
             Case{{{8.5f, 1}, {12, 3}}, 1, true},
         }) {
        EXPECT_EQ(box.Overlaps(other, margin), overlaps) << other.min.x << ", " << other.min.y;
        EXPECT_EQ(other.Overlaps(box, margin), overlaps) << "the other way round";
    }
}

}  // namespace
}  // namespace bw
