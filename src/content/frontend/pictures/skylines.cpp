/*
 * Builds rows of buildings, trees and ships as paths, out of a fixed set of motifs. DrawSkyline
 * deals out an environment's motifs in random order, and Stand scales each one, sets it on the
 * ground and adds its parts to the Skyline. DrawObstacles lays out traps and wire for the
 * foreground in a similar way. Nothing is coloured here, since the caller fills the paths, and the
 * random numbers come from the caller's Rng, so the order of the draws decides the result.
 */
#include "content/frontend/pictures/skylines.h"

#include <optional>
#include <span>

namespace bw {
namespace {

/// Stands on y 0, from x 0 to `width`.
struct Motif {
    // Says how far on the next motif stands, not how far the drawing reaches: the eaves of the
    // house run from -3 to 63 on a width of 60.
    float width;
    // Path data with y running down, so whatever stands above the ground has a negative y.
    const char* solid;
    const char* struts = "";  ///< Drawn as lines.
    // The top left corner of each window, which Stand turns into a box of kWindowSize.
    std::vector<Vec2> windows;
    std::optional<Vec2> chimney;
};

const Motif kHouse{60,
                   "M0 0 0 -34 -3 -34 30 -58 42 -49 42 -60 49 -60 49 -44 63 -34 60 -34 60 0Z",
                   "",
                   {{11, -29}, {42, -29}, {27, -45}, {11, -14}}};
const Motif kTerrace{
    96,
    "M0 0 0 -40 10 -56 20 -56 20 -65 27 -65 27 -56 68 -56 68 -65 75 -65 75 -56 86 -56 96 -40 96 0Z",
    "",
    {{10, -34}, {32, -34}, {57, -34}, {79, -34}, {32, -16}, {79, -16}}};
const Motif kChurch{104,
                    "M0 0 0 -78 -2 -78 13 -132 28 -78 26 -78 26 -58 92 -58 104 -36 104 0Z",
                    "M13 -130 13 -144 M8 -139 18 -139",
                    {{10, -70}, {42, -28}, {62, -28}, {82, -28}}};
const Motif kRuin{62,
                  "M0 0 0 -46 10 -56 14 -44 21 -47 24 -28 33 -31 38 -16 48 -20 51 -38 57 -42 62 -30 62 0Z",
                  "M14 -48 40 -58 M22 -40 46 -44",
                  {{7, -34}},
                  Vec2{36, -20}};
const Motif kTree{46, "M20 0 20 -18 C-4 -14 -6 -40 8 -44 C8 -66 38 -68 39 -46 C54 -40 50 -14 26 -18 L26 0Z"};
const Motif kPoplar{18, "M7 0 7 -10 C-4 -22 0 -60 9 -84 C18 -60 22 -22 11 -10 L11 0Z"};

const Motif kCrane{
    86,
    "M10 -52 10 -72 32 -72 38 -60 38 -52Z M2 -64 10 -64 10 -55 2 -55Z M80 -72 86 -72 86 -62 80 -62Z",
    "M6 0 15 -52 M42 0 33 -52 M9 -18 36 -36 M39 -18 12 -36 M9 -18 39 -18 M34 -58 83 -122 28 -68 "
    "M18 -72 20 -96 83 -122 83 -72",
    {{24, -68}}};
const Motif kShip{190,
                  "M14 0 2 -26 44 -26 44 -20 140 -20 140 -27 190 -32 172 0Z M62 -20 62 -36 74 -36 74 -48 "
                  "120 -48 120 -36 126 -36 126 -20Z M82 -48 80 -70 94 -70 96 -48Z",
                  "M34 -26 34 -78 M34 -32 56 -58 M152 -28 152 -88 M152 -34 132 -62 M144 -74 160 -74",
                  {{100, -45}, {110, -45}, {70, -32}, {86, -32}},
                  Vec2{87, -70}};
const Motif kWarehouse{88, "M0 0 0 -38 22 -52 44 -38 66 -52 88 -38 88 0Z", "", {{19, -36}, {63, -36}}};
const Motif kLighthouse{
    40,
    "M6 0 13 -78 9 -78 9 -82 14 -82 14 -94 20 -103 26 -94 26 -82 31 -82 31 -78 27 -78 34 0Z",
    "",
    {{17, -92}, {17, -50}}};
const Motif kCargo{44, "M0 0 0 -14 8 -14 8 -27 26 -27 26 -14 44 -14 44 0Z"};

const Motif kHall{112,
                  "M0 0 0 -52 28 -36 28 -52 56 -36 56 -52 84 -36 84 -52 112 -36 112 0Z",
                  "",
                  {{11, -26}, {25, -26}, {53, -26}, {67, -26}, {95, -26}}};
const Motif kStacks{
    58,
    "M0 0 0 -28 8 -28 12 -122 10 -122 10 -127 23 -127 23 -122 21 -122 25 -28 34 -28 37 -96 46 -96 "
    "49 -28 58 -28 58 0Z",
    "",
    {{26, -18}},
    Vec2{16, -127}};
const Motif kGasholder{72, "M4 0 4 -44 Q36 -58 68 -44 L68 0Z",
                       "M1 0 1 -68 71 -68 71 0 M24 -48 24 -68 48 -50 48 -68"};
const Motif kWaterTower{40, "M3 -58 3 -82 20 -93 37 -82 37 -58Z",
                        "M3 0 9 -58 M37 0 31 -58 M5 -14 33 -42 M35 -14 7 -42"};
const Motif kFurnace{92,
                     "M0 0 0 -46 8 -74 8 -86 24 -86 24 -74 32 -46 32 0Z M62 0 62 -58 Q77 -78 92 -58 L92 0Z",
                     "M24 -78 46 -78 62 -50 M32 -30 62 -30 M46 -78 46 0",
                     {{13, -30}},
                     Vec2{16, -86}};

// A motif listed twice, such as the house or the crane, turns up twice in each round of
// DrawSkyline.
std::vector<const Motif*> MotifsOf(Environment environment) {
    switch (environment) {
        case Environment::Suburbs:
            return {&kHouse, &kTree, &kTerrace, &kPoplar, &kChurch, &kHouse, &kRuin, &kTree};
        case Environment::Port: return {&kCrane, &kCargo, &kShip, &kWarehouse, &kCrane, &kLighthouse};
        case Environment::Industrial:
            return {&kHall, &kStacks, &kGasholder, &kWaterTower, &kFurnace, &kStacks};
    }
    return {};
}

constexpr float kStrutWidth = 2.4f;
const Vec2 kWindowSize{6, 8};

void Stand(Skyline& skyline, const Motif& motif, Vec2 foot, float scale) {
    // Scaling comes first and is about the motif's own origin on the ground, so its base lands
    // exactly on `foot`.
    const auto placed = [&](const Path& path) { return path.Scaled(Vec2{scale}, {}).Moved(foot); };
    // Struts are stroked before they are scaled, so their lines thin out with distance: 2.4
    // becomes 1.44 at scale 0.6.
    skyline.outlines = skyline.outlines + placed(Path(motif.solid) + Path(motif.struts).Stroked(kStrutWidth));
    for (const Vec2& window : motif.windows)
        skyline.windows = skyline.windows + placed(Path::Box(window, kWindowSize));
    // The same scale and move as `placed`, written out for a single point.
    if (motif.chimney) skyline.chimneys.push_back(foot + *motif.chimney * scale);
}

}  // namespace

Skyline DrawSkyline(Environment environment, float width, float groundY, float scale, Rng& rng) {
    Skyline skyline;
    std::vector<const Motif*> unused;
    // May start up to 30 left of the edge, so the row does not always begin with a whole motif at
    // 0.
    for (float x = rng.Float(-30, 0); x < width;) {
        // Refilled only when the round is used up, so each listed motif appears once before the
        // round starts again.
        if (unused.empty()) unused = MotifsOf(environment);
        // Swaps the pick to the back, where pop_back can remove it below. This relies on rng.Int
        // leaving out its upper bound, as the size itself would be past the end.
        std::swap(unused[rng.Int(0, static_cast<int>(unused.size()))], unused.back());
        const float size = scale * rng.Float(0.9f, 1.1f);
        Stand(skyline, *unused.back(), {x, groundY}, size);
        // The gap is scaled along with the motif: at size 1 a house puts the next foot 58 to 72
        // further on. Even the narrowest motif, 18 wide, moves x forward, so the loop ends for any
        // positive scale.
        x += (unused.back()->width + rng.Float(-2, 12)) * size;
        unused.pop_back();
    }
    return skyline;
}

Path DrawObstacles(float width, float groundY, Rng& rng) {
    const Path trap = Path("M-20 4 18 -34 M20 4 -16 -36 M-2 4 3 -40").Stroked(5);
    Path wire;
    Path obstacles;
    for (float x = rng.Float(10, 90); x < width; x += rng.Float(190, 290)) {
        obstacles = obstacles + trap.Turned(rng.Float(-14, 14), {}).Moved({x, groundY});
        // Seven coils, at 44 to 122 from the trap. Radii of 11 to 15 on a pitch of 13 make them
        // overlap, and they end before the next trap, which stands at least 190 away.
        for (float coil = 44; coil < 130; coil += 13)
            wire = wire + Path::Circle({x + coil, groundY - 9}, rng.Float(11, 15));
    }
    return obstacles + wire.Stroked(1.3f);
}

}  // namespace bw
