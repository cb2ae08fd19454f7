/*
 * Lays out one fixed scene from tables of placings: the land with its roads, the four quarters
 * around the crossroads, the remains of the fighting, and the outskirts. BuildStreet sets the
 * atmosphere, then hands each row to PlaceScenery, table by table. Positions are in metres from
 * the middle of the crossroads, and neighbouring rows are often fitted to each other, so moving
 * one may open a gap beside it.
 */
#include "content/scenery/street.h"

#include "content/scenery/scenery.h"
#include "content/scenery/skies.h"

namespace bw {
namespace {

// A flat row, with the variant ahead of the size, so that trailing fields can be left out and a
// variant given without a size.
struct Placing {
    std::string_view kind;
    Vec3 position;
    float yaw = 0;
    int variant = 0;
    // A 0 takes the kind's usual measure, and long pieces reach half their length to either side
    // of their position. The road at z 29.2 with a length of 48 runs from 5.2 to 53.2: it starts
    // at the edge of the crossroads, 10.4 / 2, and ends at that of the T-junction, 58.4 - 5.2.
    Vec3 size;
};

// Which way a piece faces; north is +z.
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
// Heights for things that stand on a road or its pavement instead of the ground at 0. The crate
// placed at 0.9 in kFighting stands on another crate, whose top is at about 0.015 + 0.9.
constexpr float kRoad = 0.015f, kPavement = 0.1f;

/// Roads come before the ground, which is then not drawn beneath them.
const std::vector<Placing> kLand{
    {"crossroads", {}},
    {"road", {0, 0, 29.2f}, kEast, 0, {48, 0, 0}},
    {"road", {0, 0, -42.6f}, kEast, 2, {74.8f, 0, 0}},
    {"road", {42.6f, 0, 0}, kNorth, 2, {74.8f, 0, 0}},
    {"road", {-42.6f, 0, 0}, kNorth, 4, {74.8f, 0, 0}},
    {"t-junction", {0, 0, 58.4f}, kSouth},
    {"road", {42.6f, 0, 58.4f}, kNorth, 1, {74.8f, 0, 0}},
    {"road", {-42.6f, 0, 58.4f}, kNorth, 1, {74.8f, 0, 0}},
    {"ground", {0, 0, 10}, 0, 0, {160, 0, 180}},
    {"horizon", {0, 0, 10}, 0, 0, {160, 0, 180}},
    {"church", {3, 0, 78}, kSouth},
    {"smoke", {-38, 0, 75}, kEast, 0, {7, 48, 7}},
    {"smoke", {95, 0, 30}, kEast, 0, {9, 60, 9}},
};

// Here x and z are both positive. Pieces along the north street face west and those along the east
// street face south, each toward its road. The lamp posts at x 3.9 are within the road's half
// width of 5.2, so they stand at kPavement, while the walls and hedges begin beyond it at height
// 0.
const std::vector<Placing> kNorthEast{
    {"shop", {10.4f, 0, 9.5f}, kSouth, 0, {10, 0, 0}},
    {"house", {9.6f, 0, 18.4f}, kWest, 2, {8, 0, 8}},
    {"house", {12, 0, 30}, kWest, 1},
    {"house", {12.5f, 0, 43}, kWest, 4},
    {"house", {24, 0, 12.5f}, kSouth, 3},
    {"cottage", {38, 0, 12}, kSouth, 7},
    {"house", {54, 0, 12}, kSouth, 5},
    {"garden-wall", {5.6f, 0, 28}, kWest, 1, {9, 0, 0}},
    {"hedge", {5.9f, 0, 42}, kWest, 0, {14, 0, 0}},
    {"garden-wall", {19.2f, 0, 5.6f}, kSouth, 0, {7, 0, 0}},
    {"hedge", {34, 0, 5.9f}, kSouth, 0, {14, 0, 0}},
    {"tree", {8.5f, 0, 36.5f}, 0, 1},
    {"tree", {31, 0, 9}, 40, 0},
    {"tree", {22, 0, 24}, 90, 2, {8, 11, 8}},
    {"poplar", {46, 0, 8}},
    {"poplar", {10, 0, 51}, 50, 1},
    {"lamp-post", {3.9f, kPavement, 6.5f}},
    {"lamp-post", {3.9f, kPavement, 33}},
    {"barrel", {4.8f, kPavement, 13.6f}, 0, 3},
    {"crate", {14.4f, kPavement, 4.6f}, 10},
};

// The first three rows belong together: a ruin, the smoke over it and the rubble before it, to be
// moved as one. The telegraph line is 88 long about z 6, so it runs from -38 to 50 and serves the
// south-western quarter as well.
const std::vector<Placing> kNorthWest{
    {"ruin", {-11.2f, 0, 10.6f}, kEast},
    {"smoke", {-12, 0, 11}, kWest, 0, {2.6f, 17, 2.6f}},
    {"rubble", {-4.6f, 0.05f, 9}, 20, 1, {4.2f, 0.9f, 4.6f}},
    {"dead-tree", {-7.2f, 0, 18.5f}},
    {"house", {-12, 0, 26}, kEast, 6},
    {"house", {-11.5f, 0, 38}, kEast, 5, {8, 0, 9}},
    {"cottage", {-12, 0, 48}, kEast, 0, {8, 0, 0}},
    {"house", {-26, 0, 12.5f}, kSouth, 7},
    {"ruin", {-41, 0, 12}, kSouth, 1},
    {"house", {-56, 0, 12}, kSouth, 1},
    {"fence", {-5.5f, 0, 25}, kEast, 0, {10, 0, 0}},
    {"hedge", {-5.9f, 0, 39}, kEast, 0, {14, 0, 0}},
    {"fence", {-26, 0, 5.5f}, kSouth, 1, {14, 0, 0}},
    {"tree", {-19, 0, 20}, 0, 3},
    {"tree", {-8.2f, 0, 32.3f}, 200, 0, {4.5f, 6.5f, 4.5f}},
    {"pine", {-34, 0, 18}},
    {"telegraph-line", {-4.7f, kPavement, 6}, kEast, 0, {88, 0, 0}},
    {"tufts", {-18, 0, 11}, 0, 0, {5, 0, 10}},
};

// The two garden walls at x 5.6 are 7 long and end at z -12.7 and begin again at -14.2. The path
// lies in the middle of that gap, at -13.45, and runs from x 5.6 to 11, toward the house at x 15.
const std::vector<Placing> kSouthEast{
    {"house", {15, 0, -13.5f}, kWest, 7},
    {"house", {13, 0, -29}, kWest, 3},
    {"cottage", {13, 0, -43}, kWest, 4},
    {"house", {12.5f, 0, -58}, kWest, 2},
    {"house", {31, 0, -12.5f}, kNorth, 1},
    {"house", {46, 0, -12.5f}, kNorth, 0},
    {"garden-wall", {5.6f, 0, -9.2f}, kWest, 0, {7, 0, 0}},
    {"garden-wall", {5.6f, 0, -17.7f}, kWest, 0, {7, 0, 0}},
    {"path", {8.3f, 0, -13.45f}, 0, 0, {5.4f, 0, 0}},
    {"hedge", {13.5f, 0, -5.9f}, kNorth, 0, {14, 0, 0}},
    {"hedge", {5.9f, 0, -31}, kWest, 0, {14, 0, 0}},
    {"fence", {32, 0, -5.5f}, kNorth, 0, {14, 0, 0}},
    {"tree", {8.6f, 0, -22}, 120, 1},
    {"tree", {23, 0, -9}, 0, 2},
    {"bush", {9.8f, 0, -9}},
    {"bush", {9.6f, 0, -17}, 70, 1},
    {"tufts", {8.4f, 0, -13}, 0, 0, {5, 0, 14}},
    {"shed", {23, 0, -19}, kNorth},
    {"poplar", {9, 0, -50}},
    {"lamp-post", {3.9f, kPavement, -19}},
    {"signpost", {4.4f, kPavement, -5}, 170},
};

// The hedge ends at z -11.5 and the garden wall at x -11, which leaves the corner open for the
// crater, 4 across about (-8, -8).
const std::vector<Placing> kSouthWest{
    {"cottage", {-14, 0, -14}, kEast, 3},
    {"house", {-12.5f, 0, -28}, kEast, 4},
    {"house", {-12.5f, 0, -42}, kEast, 1},
    {"ruin", {-12, 0, -57}, kEast, 2},
    {"house", {-30, 0, -12.5f}, kNorth, 2},
    {"house", {-45, 0, -12.5f}, kNorth, 6},
    {"hedge", {-5.9f, 0, -16}, kEast, 0, {9, 1.2f, 0}},
    {"fence", {-5.5f, 0, -29}, kEast, 1, {14, 0, 0}},
    {"garden-wall", {-17, 0, -5.6f}, kNorth, 1, {12, 0, 0}},
    {"crater", {-8, 0, -8}, 0, 1},
    {"tree", {-21, 0, -10}, 0, 0, {7, 9.5f, 7}},
    {"pine", {-20, 0, -22}},
    {"tree", {-8.5f, 0, -35}, 0, 3},
    {"bush", {-9.5f, 0, -19}, 0, 2},
    {"tufts", {-9, 0, -13}, 0, 1, {5, 0, 14}},
    {"shed", {-22, 0, -31}, kEast, 1},
};

/// The position that held the crossroads, and what came up against it.
const std::vector<Placing> kFighting{
    {"sandbag-nest", {1.3f, kRoad, -5.5f}, -8},
    {"sandbags", {-3, kRoad, -2.2f}, 14},
    {"crate", {2.9f, kRoad, -8.4f}, 12},
    {"crate", {2.6f, kRoad, -9.4f}, 80, 1, {1.1f, 0.45f, 0.55f}},
    {"crate", {2.85f, 0.9f, -8.4f}, 40, 1, {0.8f, 0.35f, 0.45f}},
    {"barrel", {-4.4f, kPavement, -5}, 0, 1},
    {"barrel", {-3.9f, kPavement, -5.6f}, 70},
    {"tank-trap", {-0.8f, kRoad, 7}, 15},
    {"tank-trap", {1.9f, kRoad, 8.5f}, 50},
    {"tank-trap", {9, kRoad, 1.2f}, 0},
    {"barbed-wire", {10.5f, kRoad, -1.4f}, 80},
    {"barbed-wire", {-9, kRoad, 0.8f}, 100},
    {"wrecked-lorry", {1.3f, kRoad, 17}, 205},
    {"crater", {-1, kRoad, 27}},
    {"crater", {-19, kRoad, -0.6f}, 0, 2},
    {"sandbags", {-1.2f, kRoad, 38}, -6, 1},
    {"sandbags", {20, kRoad, 1.5f}, 84, 1},
};

/// Roofs and crowns that close the view between the houses.
const std::vector<Placing> kOutskirts{
    {"house", {-22, 0, 70}, kSouth, 0},
    {"house", {24, 0, 70}, kSouth, 6},
    {"house", {42, 0, 46}, kNorth, 3},
    {"house", {-36, 0, 46}, kNorth, 4},
    {"tree", {-10, 0, 68}, 0, 2, {8, 11, 8}},
    {"tree", {14, 0, 68}, 0, 1},
    {"tree", {-27, 0, 34}, 0, 2, {8, 11, 8}},
    {"tree", {28, 0, 37}, 0, 0},
    {"poplar", {36, 0, 27}},
    {"poplar", {41, 0, 28}, 80, 1},
    {"tree", {30, 0, -30}, 0, 2, {8, 11, 8}},
    {"pine", {40, 0, -24}},
    {"tree", {-34, 0, -28}, 0, 1},
    {"poplar", {-25, 0, -45}},
    {"tree", {66, 0, -9}, 0, 0},
    {"tree", {-66, 0, -9}, 0, 3},
    {"tree", {8, 0, -72}, 0, 0},
    {"tree", {-8, 0, -70}, 0, 1},
};

}  // namespace

// An unknown kind or a bad size in a row throws std::invalid_argument from here, with the earlier
// rows already placed. A second call would place everything again.
void BuildStreet() {
    Atmosphere::Current() = AtmosphereOf(Sky::Morning);
    // Pointers, because a braced list of the vectors themselves would copy them. kLand has to stay
    // first, for the sake of its drawing order.
    for (const auto* quarter :
         {&kLand, &kNorthEast, &kNorthWest, &kSouthEast, &kSouthWest, &kFighting, &kOutskirts}) {
        // SceneryForm takes the size first, the other way round from Placing. Rows with equal
        // forms, such as the 8 by 11 by 8 trees of variant 2, share their meshes.
        for (const Placing& placing : *quarter)
            PlaceScenery(placing.kind, placing.position, placing.yaw, {placing.size, placing.variant});
    }
}

}  // namespace bw
