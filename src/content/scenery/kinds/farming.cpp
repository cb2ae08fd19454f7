/*
 * Builds what stands on farmland: greenhouse, field, haystack, cart, windmill and a belt of trees.
 * The greenhouse, field and trees divide the size of their form into rows or bays and place parts
 * at the marks, while the other three are fixed models in metres. Plants draw their size and
 * colour from the piece's random source as they are placed. See-through glass is drawn as single
 * sheets, with bars and colliders added beside it.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kStraw = Color::Hex(0xb39d5e);
constexpr Color kGlazingBar = Color::Hex(0xdcdccd);
constexpr Color kClearGlass = Color::Hex(0xa9ccc4, 0.3f);

/// Staging with plants on it, along x.
void AddStaging(PieceBuilder& piece, Vec3 foot, float length) {
    AddSolid(piece.Use(Pattern::Brick, kOldBrick), Substance::Stone, foot, {length, 0.8f, 1.1f});
    const int plants = Divisions(length, 1.1f);
    for (int i = 0; i < plants; ++i) {
        piece.Use(Pattern::Foliage, Palette::kLeaf.Shaded(piece.rng.Float(1, 1.5f)));
        // The centre lies 0.2 above the bench and the lump reaches at least 0.3 down, so even the
        // smallest plant is rooted in the brick.
        piece.Lump(foot + Vec3{Mark(length, i + 0.5f, plants), 1, 0},
                   {0.5f, piece.rng.Float(0.3f, 0.9f), 0.45f}, 0.3f, 5, 3);
    }
}

/// Dwarf wall and glass from one x to another, on the wall of the current frame.
void AddGlassWall(PieceBuilder& piece, float from, float to, float height) {
    constexpr float kDwarfWall = 0.8f;
    const float middle = (from + to) / 2, width = to - from;
    AddSolid(piece.Use(Pattern::Brick, kOldBrick), Substance::Stone, kRight * middle,
             {width, kDwarfWall, 0.25f});
    // At a height of 2.5 this pane is 1.7 high about 1.65. The absolute value keeps the size from
    // going negative when `height` is below the dwarf wall.
    piece.Collide(Substance::Glass, {middle, (height + kDwarfWall) / 2, 0},
                  {width, std::abs(height - kDwarfWall), 0.06f});
    piece.Use(Pattern::Plain, kClearGlass, Role::Stain)
        .Sheet({{from, kDwarfWall, 0}, {to, kDwarfWall, 0}, {to, height, 0}, {from, height, 0}});
    const int panes = Divisions(width, 1.1f);
    piece.Use(Pattern::Plain, kGlazingBar).Box({middle, height * 0.64f, 0}, {width, 0.05f, 0.06f});
    for (int i = 0; i <= panes; ++i)
        piece.Box({middle + Mark(width, i, panes), height / 2, 0}, {0.07f, height, 0.08f});
}

}  // namespace

void Greenhouse(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    // The end walls leave a doorway of twice this width. The quarter is for narrow houses: at 8 m
    // deep the gap is 2.6, at 4 m it is 2, with 1 m of wall left on either side.
    const float halfDoor = std::min(1.3f, size.z / 4);
    OnEachWall(piece, size, [&](float width, int side) {
        if (side % 2 == 0) {
            AddGlassWall(piece, -width / 2, width / 2, size.y);
        } else {
            piece.Mirrored([&](float) { AddGlassWall(piece, halfDoor, width / 2, size.y); });
        }
        piece.Box(kUp * size.y, {width, 0.14f, 0.14f});
    });
    piece.Use(Pattern::Paving, Palette::kStone, Role::Floor).Box({}, {size.x, 0.04f, size.z});

    const Vec3 ridge = kUp * (size.y + size.z * 0.3f), end = kRight * size.x / 2.0f;
    // The same division as the panes of the long walls, so the rafters meet the glazing bars below
    // them.
    const int rafters = Divisions(size.x, 1.1f);
    piece.Use(Pattern::Plain, kGlazingBar).Box(ridge, {size.x + 0.3f, 0.18f, 0.18f});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eave{0, size.y, side * size.z / 2};
        piece.Use(Pattern::Plain, kGlazingBar).Box((eave + ridge) / 2.0f, {size.x, 0.07f, 0.07f});
        for (int i = 0; i <= rafters; ++i)
            piece.Beam(eave + kRight * Mark(size.x, i, rafters), ridge + kRight * Mark(size.x, i, rafters),
                       Vec2{0.07f});
        piece.Use(Pattern::Plain, kClearGlass.WithAlpha(0.42f), Role::Stain)
            .Sheet({eave - end, eave + end, ridge + end, ridge - end});
        // One gable for each pass: `side` picks the end of the house, and the flipped eave gives
        // the triangle its third corner.
        piece.Sheet({ridge + end * side, eave + end * side, eave * Vec3{1, 1, -1} + end * side});
        // Half of the 1.1 m bench leaves 0.25 to the wall line, clear of the dwarf wall, which
        // takes up 0.125 of it.
        AddStaging(piece, kForward * side * (size.z / 2 - 0.8f), size.x * 0.85f);
    }
}

void Crops(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Color crop = Choose(std::array{Color::Hex(0x66884f), Color::Hex(0x9a6474), kStraw}, form);
    const int rows = Divisions(size.z, 1.1f), plants = Divisions(size.x, 0.9f);
    piece.Use(Pattern::Dirt, Palette::kEarth.Shaded(0.7f), Role::Floor).Box({}, {size.x, 0.04f, size.z});
    for (int row = 0; row < rows; ++row) {
        const float z = Mark(size.z, row + 0.5f, rows);
        piece.Use(Pattern::Foliage, Lerp(crop, Palette::kLeaf, 0.5f), Role::Floor, 0.08f)
            .TaperedBox({0, 0, z}, {size.x - 0.3f, 0.55f}, {0, 0.1f, z}, {size.x - 0.5f, 0.2f});
        piece.Use(Pattern::Foliage, crop, Role::Fine, 0.12f);
        for (int i = 0; i < plants; ++i) {
            // Leaves about one place in seven bare, so the rows look grown rather than printed.
            if (piece.rng.Chance(0.15f)) continue;
            // Centred at half height with a radius of up to 1.1 times that, so before roughening
            // the tops lie between 0.85 and 1.05 of the form's height.
            piece.Lump({Mark(size.x - 0.4f, i + 0.5f, plants), size.y * 0.5f, z},
                       Vec3{0.3f, size.y * 0.5f, 0.28f} * piece.rng.Float(0.7f, 1.1f), 0.25f, 5, 3);
        }
    }
}

void Haystack(PieceBuilder& piece, const SceneryForm&) {
    piece.Blot(Pattern::Grass, kStraw.WithAlpha(0.8f), {}, Vec2{3.4f});
    AddDrum(piece.Use(Pattern::Planks, kStraw, Role::Body, 0.07f), Substance::Dirt,
            {{1.6f, 0}, {1.85f, 1.5f}, {2, 1.55f}, {1.2f, 2.7f}, {0.1f, 3.5f}}, 9);
    // Starts 0.5 below the top of the stack, so its lower end is buried.
    piece.Use(Pattern::Plain, kTarredWood).Cylinder(kUp * 3.0f, kUp * 4.1f, 0.05f, 4);
}

void Cart(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Planks, Color::Hex(0x66788a))
        .TaperedBox(kUp * 0.7f, {1.2f, 2.3f}, kUp * 1.25f, {1.5f, 2.5f});
    piece.Use(Pattern::Planks, kStraw, Role::Body, 0.08f).Lump(kUp * 1.25f, {0.7f, 0.4f, 1.15f}, 0.12f);
    piece.Use(Pattern::Cloth, kTarredWood);
    piece.Mirrored([&](float) {
        piece.Beam({0.5f, 0.75f, 1}, {0.4f, 0.05f, 2.7f}, Vec2{0.08f});
        // The turn stands the level rim upright. Its radius and the tube's make 0.67 against an
        // axle height of 0.66, so the wheel just touches the ground.
        const auto wheel = piece.At({0.85f, 0.66f, -0.1f}, {0, 0, 90});
        const std::vector<Vec3> rim = Circuit(0.62f, 0, 10);
        piece.Tube(rim, 0.05f, 4);
        // Five bars join opposite points of a ten-sided rim and read as ten spokes. The 5 is half
        // the sides given to Circuit and must change with them.
        for (int spoke = 0; spoke < 5; ++spoke) piece.Cylinder(rim[spoke], rim[spoke + 5], 0.03f, 3);
    });
    // One box covers body and wheels; the shafts reach out in front of it.
    piece.Collide(Substance::Wood, kUp * 0.65f, {1.7f, 1.3f, 2.4f});
    piece.ShadeGround({}, {1.3f, 2.2f}, 0.6f);
}

void Windmill(PieceBuilder& piece, const SceneryForm&) {
    AddDrum(piece.Use(Pattern::Masonry, Color::Hex(0xb8ae97)), Substance::Stone,
            {{3.8f, 0}, {3.6f, 2}, {2.6f, 12}}, 12);
    piece.Use(Pattern::Slate, Palette::kWalnut).Lathe({{3.1f, 12}, {2.3f, 14}, {0.1f, 16}}, 12);
    piece.Use(Pattern::Planks, Color::Hex(0x7d3a30)).Box({0, 1.1f, 3.5f}, {1.2f, 2.2f, 0.5f});
    piece.Use(Pattern::Plain, Palette::kSoot);
    // One bar runs through the tower for the openings on both flanks. It shortens as the walls
    // draw in: 6.5 at a height of 5 and 5.8 at 8.5.
    for (const float y : {5.0f, 8.5f}) piece.Box(kUp * y, {7.5f - y * 0.195f, 0.9f, 0.6f});
    // Stands 4 m forward, beyond the 3.8 radius of the tower's foot, so the sails pass in front of
    // the wall. The lowest tips hang about 4.3 above the ground.
    const Vec3 hub{0, 13, 4};
    piece.Use(Pattern::Cloth, kTarredWood).Cylinder({0, 12.7f, 2}, hub + kForward * 0.4f, 0.3f, 6);
    for (const float roll : {25.0f, 115.0f, 205.0f, 295.0f}) {
        const auto sail = piece.At(hub, {0, 0, roll});
        // Sets the wood again each time round, because the sail before ended with canvas paint.
        piece.Use(Pattern::Cloth, kTarredWood).Box(kUp * 4.8f, {0.22f, 9.6f, 0.22f});
        for (float y = 2; y < 9.6f; y += 1.25f) piece.Box({0.9f, y, 0}, {1.9f, 0.09f, 0.12f});
        piece.Paint(Palette::kCanvas).Sheet({{0.1f, 2, 0}, {1.75f, 2, 0}, {1.75f, 9.5f, 0}, {0.1f, 9.5f, 0}});
    }
}

void Woods(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    // Trees stand closer than their crowns are wide. At 10 m high they are about 3.6 apart, while
    // the lower crowns measure 4.8 to 7.5 across, so the belt closes into a mass.
    const int trees = Divisions(size.x, size.y * 0.36f);
    for (int i = 0; i < trees; ++i) {
        // Neighbours take opposite sides of the middle line, up to 0.3 of the depth away.
        const Vec3 foot{Mark(size.x, i + 0.5f, trees), 0,
                        size.z * piece.rng.Float(0.05f, 0.3f) * (i % 2 == 0 ? 1.0f : -1.0f)};
        const float height = size.y * piece.rng.Float(0.7f, 1.1f);
        const Color leaves =
            Lerp(Palette::kLeaf, Palette::kOlive, piece.rng.Float()).Shaded(piece.rng.Float(0.85f, 1.15f));
        piece.Use(Pattern::Planks, Palette::kLeather).Cone(foot, foot + kUp * height * 0.5f, 0.35f, 0.2f, 5);
        piece.Use(Pattern::Foliage, leaves, Role::Body, 0.06f).Soften(0.3f);
        piece.Lump(foot + kUp * height * 0.74f, Vec3{0.25f, 0.27f, 0.25f} * height, 0.16f, 7, 5);
        piece.Lump(foot + (kUp * 0.52f + Flat(piece.rng.InBall()) * 0.1f) * height,
                   Vec3{0.34f, 0.21f, 0.34f} * height, 0.2f, 7, 4);
        piece.Paint(leaves.Shaded(0.85f));
        // The undergrowth lies across the middle line from its tree and fills the side the trunk
        // leaves open.
        piece.Lump({foot.x, 0.8f, -foot.z * 0.6f}, {size.y * 0.3f, 2.2f, size.z * 0.36f}, 0.2f, 7, 3);
    }
    // A single block stands for the whole belt. It is 0.7 of the depth, enough to take in the
    // trunks, which keep within 0.6.
    piece.Collide(Substance::Wood, kUp * 1.5f, {size.x, 3, size.z * 0.7f});
    piece.ShadeGround({}, {size.x, size.z * 0.6f}, 3);
}

}  // namespace bw::Scenery
