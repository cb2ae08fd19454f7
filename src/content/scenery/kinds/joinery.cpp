/*
 * Fills the openings of a wall with thin layers stacked by depth: pane at the back of the reveal,
 * then what lies on the pane, then the sash, with boards, shutters and stonework on the wall's
 * face. A window is glazed and trimmed first, and then chance picks one dressing for it; a door is
 * put together from the same sash and lintel helpers. The helpers share the builder's current
 * pattern and colour, so each sets its own before adding shapes. They also share its random
 * stream, so an added, dropped or reordered draw changes the draws that follow.
 */
#include "content/scenery/kinds/joinery.h"

#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kDarkRoom = Color::Hex(0x171a1f);
constexpr Color kSkyInGlass = Color::Hex(0x7f9cae);
constexpr Color kSashWhite = Color::Hex(0xf2eee0);

// Layers within the reveal, from the back.
constexpr float kPaneZ = -kRevealDepth;
// Z grows towards the viewer: the pane lies at -0.16, things on it at -0.148 and the sash at
// -0.12. The gaps keep the layers from sharing a plane and flickering.
constexpr float kOnPaneZ = kPaneZ + 0.012f;
constexpr float kSashZ = kPaneZ + 0.04f;

// Shares run from 0 at the lower left to 1 at the upper right, while z is an absolute depth. In an
// opening from (-0.5, 1) to (0.5, 3), a share of {0.5, 0.2} lands at (0, 1.4).
Vec3 In(const Rect& rect, Vec2 share, float z) {
    return {rect.min + rect.size() * share, z};
}

// Neither count in `panes` may be zero, because the bar index is taken modulo the count.
void AddSash(PieceBuilder& piece, const Rect& opening, IVec2 panes, Color color) {
    constexpr float kOuter = 0.075f, kBar = 0.022f;
    piece.Use(Pattern::Plain, color, Role::Detail);
    for (int axis = 0; axis < 2; ++axis) {
        for (int i = 0; i <= panes[axis]; ++i) {
            const float middle = opening.center()[axis] + Mark(opening.size()[axis], i, panes[axis]);
            // The remainder is zero only for the first and last bar, which form the outer frame.
            // With three panes, bars 0 and 3 are wide and bars 1 and 2 are thin.
            const float half = i % panes[axis] == 0 ? kOuter : kBar;
            Rect bar = opening;
            // The outer bars are centred on the edge of the opening, so without the clamp half of
            // their width would lie inside the wall.
            bar.min[axis] = std::max(middle - half, opening.min[axis]);
            bar.max[axis] = std::min(middle + half, opening.max[axis]);
            // The second axis sits 0.004 further forward so that crossing bars do not share a
            // plane.
            AddPanel(piece, bar, kSashZ + 0.004f * static_cast<float>(axis));
        }
    }
}

void AddCurtains(PieceBuilder& piece, const Rect& opening) {
    piece.Use(Pattern::Plain, Palette::kCanvas.Shaded(piece.rng.Float(0.7f, 1)), Role::Detail);
    // Each curtain is wide at the top and gathered at the foot: the left one covers 0.42 of the
    // width above and 0.15 below, and the right one mirrors it. The corners run in the same
    // turning order in both, which keeps them facing the same way.
    piece.Quad(In(opening, {0, 0}, kOnPaneZ), In(opening, {0.15f, 0}, kOnPaneZ),
               In(opening, {0.42f, 1}, kOnPaneZ), In(opening, {0, 1}, kOnPaneZ));
    piece.Quad(In(opening, {0.85f, 0}, kOnPaneZ), In(opening, {1, 0}, kOnPaneZ),
               In(opening, {1, 1}, kOnPaneZ), In(opening, {0.58f, 1}, kOnPaneZ));
}

void AddTape(PieceBuilder& piece, const Rect& opening) {
    const Vec3 width = kRight * 0.05f;
    piece.Use(Pattern::Plain, Palette::kCanvas, Role::Fine);
    // Subtracting from 0.97 swaps the two values, so one strip climbs from 0.05 to 0.92 and the
    // other from 0.92 to 0.05, making a cross. The strip's own width is absolute, so it stays
    // inside only if the opening is at least 0.625 wide.
    for (const float foot : {0.05f, 0.92f}) {
        const Vec3 from = In(opening, {foot, 0}, kOnPaneZ);
        const Vec3 to = In(opening, {0.97f - foot, 1}, kOnPaneZ);
        piece.Quad(from, from + width, to + width, to);
    }
}

void AddHole(PieceBuilder& piece, const Rect& opening) {
    constexpr int kPoints = 10;
    // The radius alternates between 0.5 and 0.27 of the opening, giving a star with five spikes
    // that stretches with the window. The number of points must be even, or the last rim point
    // would not meet the first.
    const auto rim = [&](int i) {
        const float turn = 2 * kPi * static_cast<float>(i) / kPoints;
        return In(opening, 0.5f + Vec2{std::cos(turn), std::sin(turn)} * (i % 2 == 0 ? 0.5f : 0.27f),
                  kOnPaneZ);
    };
    piece.Use(Pattern::Plain, kDarkRoom, Role::Detail, 0);
    for (int i = 0; i < kPoints; ++i) piece.Triangle({opening.center(), kOnPaneZ}, rim(i), rim(i + 1));
}

void AddBoards(PieceBuilder& piece, const Rect& opening) {
    piece.Use(Pattern::Cloth, Palette::kTimber, Role::Body, 0.1f);
    for (const float height : {0.2f, 0.48f, 0.78f}) {
        // The boards lie at z 0, on the face of the wall and not in the reveal, as they are wider
        // than the opening. The tilted frame serves the relief below, which is drawn about the
        // origin.
        const auto board = piece.At(In(opening, {0.5f, height}, 0), {0, 0, piece.rng.Float(-11, 11)});
        // Higher boards are thicker, 0.034, 0.0396 and 0.0456, so tilted boards that overlap do
        // not share a front face.
        AddRelief(piece, Standing({0, -0.1f}, {opening.size().x + 0.35f, 0.2f}), 0.03f + height * 0.02f);
    }
}

void AddShutters(PieceBuilder& piece, const Rect& opening, Color paint) {
    const Vec2 size{opening.size().x * 0.46f, opening.size().y};
    for (const float side : {-1.0f, 1.0f}) {
        const float sag = piece.rng.Chance(0.07f) ? -side * 9 : 0;
        // Places an open leaf beside the window with its inner edge on the edge of the opening.
        // For a width of 1 the leaf is 0.46 wide and centred 0.73 out, covering 0.5 to 0.96.
        const auto hinge = piece.At(
            {opening.center().x + side * (opening.size().x + size.x) / 2, opening.min.y, 0}, {0, 0, sag});
        piece.Use(Pattern::Planks, paint);
        AddRelief(piece, Standing({}, size), 0.045f);
        piece.Use(Pattern::Plain, paint.Shaded(0.72f), Role::Fine);
        for (const float height : {0.16f, 0.78f})
            AddPanel(piece, Standing({0, size.y * height}, {size.x, 0.08f}), 0.055f);
    }
}

void AddLintel(PieceBuilder& piece, const Rect& opening, Color stone) {
    piece.Use(Pattern::Concrete, stone, Role::Detail);
    AddRelief(piece, Standing({opening.center().x, opening.max.y}, {opening.size().x + 0.3f, 0.22f}), 0.03f);
}

}  // namespace

// Adds no collider of its own, unlike AddGlazing.
void AddPane(PieceBuilder& piece, const Rect& opening, IVec2 panes, Color frame) {
    AddPanel(piece.Use(Pattern::Plain, kSkyInGlass.Shaded(1.45f), Role::Floor), opening, kPaneZ);
    AddSash(piece, opening, panes, frame);
}

void AddGlazing(PieceBuilder& piece, const Rect& opening, IVec2 panes, Color frame) {
    const float gleam = piece.rng.Float(0.35f, 1);
    // The foot is taken through the builder's frame because it is compared with vertex positions
    // that have already been placed by it.
    const float foot = (piece.frame() * Vec4{opening.min, 0, 1}).y;
    piece.Use(Pattern::Plain, kWhite);
    piece.Rework([&] { AddPanel(piece, opening, kPaneZ); },
                 [&](Vertex& vertex) {
                     // Only the upper corners get the random gleam, so the glass fades from near
                     // dark at the foot to sky at the top. The margin of 0.1 tells the two rows
                     // apart without an exact comparison.
                     vertex.color =
                         Lerp(kDarkRoom, kSkyInGlass, vertex.position.y > foot + 0.1f ? gleam : 0.12f);
                 });
    AddSash(piece, opening, panes, frame);
    // The walls' collider is one block, so the glass must stand a little proud of it to be hit.
    piece.Collide(Substance::Glass, {opening.center(), 0}, {opening.size(), 0.02f});
}

void AddWindow(PieceBuilder& piece, const Rect& opening, const JoineryColors& colors, bool shutters) {
    AddGlazing(piece, opening, {2, 3}, kSashWhite);
    AddLintel(piece, opening, colors.stone);
    AddRelief(piece, Standing({opening.center().x, opening.min.y - 0.1f}, {opening.size().x + 0.24f, 0.1f}),
              0.1f);
    if (shutters) AddShutters(piece, opening, colors.paint);

    // Repeats are weights: curtains 4 in 9, tape 2, a hole 2 and boards 1. Each entry must have
    // the same signature for the array's type to be deduced.
    constexpr std::array kStates{AddCurtains, AddCurtains, AddCurtains, AddCurtains, AddTape,
                                 AddTape,     AddHole,     AddHole,     AddBoards};
    piece.rng.Pick(kStates)(piece, opening);
}

void AddDoor(PieceBuilder& piece, const Rect& opening, const JoineryColors& colors) {
    const float middle = opening.center().x;
    const float width = opening.size().x;
    Rect leaf = opening;
    // The top 0.35 goes to the fanlight, so the opening must be taller than that.
    leaf.max.y -= 0.35f;
    piece.Use(Pattern::Planks, colors.paint.Shaded(1.1f));
    AddPanel(piece, leaf, kPaneZ);
    const Rect fanlight{{opening.min.x, leaf.max.y}, opening.max};
    piece.Use(Pattern::Plain, Palette::kGlass.Shaded(0.6f));
    AddPanel(piece, fanlight, kPaneZ);
    AddSash(piece, fanlight, {3, 1}, kSashWhite);

    piece.Use(Pattern::Plain, colors.paint.Shaded(0.7f), Role::Detail);
    // Four raised panels, each 0.26 wide and centred 0.21 off the middle, leave equal strips of
    // 0.16 at both edges and between them. The knob at 0.1 sits on the left strip.
    for (const float side : {-0.21f, 0.21f}) {
        for (const float height : {0.1f, 0.53f}) {
            AddPanel(piece,
                     Standing({middle + side * width, leaf.min.y + leaf.size().y * height},
                              leaf.size() * Vec2{0.26f, 0.35f}),
                     kOnPaneZ);
        }
    }
    piece.Use(Pattern::Plain, Palette::kBrass, Role::Fine).Box(In(leaf, {0.1f, 0.48f}, kSashZ), Vec3{0.06f});

    AddLintel(piece, opening, colors.stone);
    for (const float x : {opening.min.x - 0.07f, opening.max.x + 0.07f})
        AddRelief(piece, Standing({x, 0}, {0.14f, opening.max.y}), 0.065f);
    // The step fills the height from the ground to the threshold, so an opening that starts at 0
    // gets a step of no height.
    AddRelief(piece, Standing({middle, 0}, {width + 0.5f, opening.min.y}), 0.4f);
    piece.Collide(Substance::Wood, {opening.center(), 0}, {opening.size(), 0.02f});
}

}  // namespace bw::Scenery
