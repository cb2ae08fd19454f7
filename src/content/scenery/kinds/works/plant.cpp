/*
 * Builds industrial plant, from chimneys and tanks to pipes, a conveyor and heaps. Many pieces are
 * turned from pairs of radius and height by Lathe or AddDrum, while their hoops, railings, ladders
 * and joints are placed with numbers worked out from those profiles, so a change to a profile has
 * to be carried over to them. Pipes, Gantry and Heap are fitted to form.size; the others have
 * fixed sizes and use the form, if at all, for paint and small variations. Colliders are added
 * along with the drawing and are in places simpler or lower than what is seen.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

// Pipes uses the first two by index, besides the pieces that choose one by form.
constexpr std::array kTankPaints{Color::Hex(0xb3b4aa), Color::Hex(0x77866f), Color::Hex(0x96654a)};
constexpr Color kPlantGrey = Color::Hex(0x667076);

// The profile starts and ends 0.1 inside the wall, which hides the open ends. A width of 0.2 at
// height 10 gives a flat face from 9.9 to 10.1 and slopes out to 9.8 and 10.2. The sides should
// match those of the wall, or its corners poke through.
void AddHoop(PieceBuilder& piece, float radius, float height, float width, int sides) {
    piece.Lathe({{radius - 0.1f, height - width},
                 {radius + 0.08f, height - width / 2},
                 {radius + 0.08f, height + width / 2},
                 {radius - 0.1f, height + width}},
                sides, Ends::Open);
}

/// Runs `build`, and blackens what it adds from one height up to another.
void Sooted(PieceBuilder& piece, float from, float to, const std::function<void()>& build) {
    // Only what build adds is darkened, down to 0.4 of its brightness at the upper height. From 22
    // to 34, a vertex at 28 is shaded by 0.7.
    piece.Rework(build, [&](Vertex& vertex) {
        vertex.color = vertex.color.ToColor().Shaded(1 - 0.6f * Fraction(from, to, vertex.position.y));
    });
}

}  // namespace

void Chimney(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kSides = 10;
    const Color brick = Choose(std::array{kOldBrick, Color::Hex(0x9c7f5c)}, form);
    AddSolid(piece.Use(Pattern::Brick, brick.Shaded(0.9f)), Substance::Stone, {}, {4.4f, 4, 4.4f});
    // The top of the cap is 3.8 wide, twice the shaft's radius of 1.9 at its foot, so the shaft
    // seems to grow out of it.
    piece.Use(Pattern::Concrete, Palette::kConcrete)
        .TaperedBox(kUp * 4.0f, Vec2{4.7f}, kUp * 4.6f, Vec2{3.8f});
    piece.Use(Pattern::Brick, brick).Soften(0.5f);
    Sooted(piece, 22, 34, [&] {
        piece.CollideWith(Substance::Stone, [&] {
            piece.Lathe({{1.9f, 4}, {1.42f, 22}, {1.15f, 32}, {1.45f, 32.6f}, {1.45f, 33.4f}, {1.1f, 34}},
                        kSides);
        });
    });
    piece.Use(Pattern::Plain, kIronwork);
    // The formula follows the shaft's taper: 1.9 at height 4 and 1.42 at 22 make a slope of
    // 0.0267, and 2.007 is the radius this line would have at 0. At 28 it gives 1.26, as the shaft
    // does.
    for (const float y : {10.0f, 16.0f, 22.0f, 28.0f}) AddHoop(piece, 2.007f - y * 0.0267f, y, 0.2f, kSides);
    piece.Box({0, 1, 2.2f}, {1.2f, 1.4f, 0.12f});
    piece.ShadeGround({}, Vec2{4.4f}, 1.5f);
}

void StorageTank(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kSides = 18;
    const Color paint = Choose(kTankPaints, form);
    AddDrum(piece.Use(Pattern::Plates, paint), Substance::Metal, {{6, 0}, {6, 1.5f}, {6, 8}, {0.5f, 9.1f}},
            kSides);
    piece.Use(Pattern::Concrete, Palette::kConcrete).Cylinder({}, kUp * 0.35f, 6.2f, kSides);
    piece.Use(Pattern::Metal, form.variant % 3 == 0 ? kRedLead : paint.Shaded(0.7f));
    AddHoop(piece, 6, 6.2f, 0.7f, kSides);
    piece.Use(Pattern::Metal, kIronwork).Cylinder(kUp * 9.0f, kUp * 9.7f, 0.45f);
    // The pipe ends at z = 5.5, inside the tank's radius of 6, so its open end is out of sight.
    piece.Tube({{1.5f, 0, 6.5f}, {1.5f, 1, 6.5f}, {1.5f, 1.2f, 5.5f}}, 0.2f);
    AddRailing(piece, Circuit(5.9f, 8, kSides));
    // The ladder stands just off the wall and goes 1 above the railing's foot at 8.
    AddLadder(piece, {0, 0, 6.15f}, 9);
}

void Boiler(PieceBuilder& piece, const SceneryForm& form) {
    piece.Use(Pattern::Concrete, Palette::kConcrete);
    for (const float x : {-1.9f, 1.9f}) piece.TaperedBox({x, 0, 0}, {0.6f, 2.3f}, {x, 1.1f, 0}, {0.5f, 1.9f});
    piece.Use(Pattern::Metal, kIronwork).Cylinder(kUp * 2.6f, kUp * 3.1f, 0.4f);
    piece.Tube({{2.4f, 2.6f, 0}, {2.4f, 3.05f, 0}, {2.4f, 3.05f, 1.3f}, {2.4f, 0, 1.3f}}, 0.09f, 5);
    // The collider, the saddles and the pipes are in upright coordinates, so they come before the
    // turn below.
    piece.Collide(Substance::Metal, kUp * 1.4f, {6.6f, 2.8f, 2.2f});
    piece.ShadeGround({}, {6, 1.8f}, 1);
    // Lathe turns around the y axis; rolling by 90 degrees lays the barrel along x. Its underside
    // is at 1.7 - 1.15 = 0.55, so it sinks into the saddles, which reach up to 1.1.
    const auto lying = piece.At(kUp * 1.7f, {0, 0, 90});
    piece.Use(Pattern::Plates, Choose(kTankPaints, form)).Soften(0.6f);
    piece.Lathe({{0.5f, -3.5f}, {1.15f, -3}, {1.15f, 3}, {0.5f, 3.5f}}, 12);
}

void Gasholder(PieceBuilder& piece, const SceneryForm&) {
    constexpr int kColumns = 12;
    // The last point turns the rim in to 13.8, the radius at which the bell starts, and closes the
    // gap between the two.
    AddDrum(piece.Use(Pattern::Plates, Color::Hex(0x66735f)), Substance::Metal,
            {{14.6f, 0}, {14.6f, 2}, {14.6f, 6}, {13.8f, 6}}, 2 * kColumns);
    piece.Use(Pattern::Plates, Color::Hex(0x8c6a52)).Soften(0.6f);
    piece.CollideWith(Substance::Metal, [&] {
        piece.Lathe({{13.8f, 6}, {13.8f, 15}, {9, 16.6f}, {0.5f, 17.4f}}, 2 * kColumns);
    });
    const std::vector<Vec3> feet = Circuit(15, 0, kColumns);
    // The last round reads feet[12], so this relies on Circuit to repeat the first point at its
    // end.
    for (int i = 0; i < kColumns; ++i) {
        piece.Use(Pattern::Metal, kIronwork).Cone(feet[i], feet[i] + kUp * 22.5f, 0.5f, 0.32f, 6);
        // Columns are solid up to 6, though they are drawn up to 22.5.
        piece.Collide(Substance::Metal, feet[i] + kUp * 3.0f, {0.8f, 6, 0.8f});
        for (const float y : {13.0f, 21.5f})
            piece.Beam(feet[i] + kUp * y, feet[i + 1] + kUp * y, {0.25f, 0.6f});
        // Swapping the ends gives the two diagonals that cross between neighbouring columns.
        for (const int end : {0, 1})
            piece.Cylinder(feet[i + end] + kUp * 13.0f, feet[i + 1 - end] + kUp * 21.5f, 0.09f, 3);
    }
    AddRailing(piece, Circuit(14.5f, 6, 2 * kColumns));
    AddLadder(piece, {0, 0, 14.7f}, 7);
}

void WaterTower(PieceBuilder& piece, const SceneryForm& form) {
    constexpr float kFloor = 13;
    AddTruss(piece.Use(Pattern::Metal, kIronwork), {}, kUp * kFloor, {5.4f, 3.8f}, 0.3f);
    AddSolid(piece, Substance::Metal, {}, {0.5f, kFloor, 0.5f});
    piece.Cylinder(kUp * kFloor, kUp * (kFloor + 0.2f), 4, 12);
    // Uses the truss's width at the ground, 5.4, so the footings come under its legs. These are
    // solid only up to 0.9.
    AtCorners(Vec2{5.4f}, [&](Vec3 foot) {
        AddSolid(piece.Use(Pattern::Concrete, Palette::kConcrete), Substance::Stone, foot, {1, 0.9f, 1});
        piece.ShadeGround(foot, Vec2{1}, 0.8f);
    });
    // Puts the origin on top of the platform. The tank's radius of 3.2 leaves 0.7 to walk on up to
    // the railing at 3.9.
    const auto top = piece.Moved(kUp * (kFloor + 0.2f));
    piece.Use(Pattern::Plates, Choose(kTankPaints, form)).Soften(0.6f);
    piece.CollideWith(Substance::Metal, [&] { piece.Lathe({{3.2f, 0}, {3.2f, 4.6f}}, 12); });
    piece.Use(Pattern::Metal, kRedLead).Lathe({{3.6f, 4.6f}, {0.2f, 6.4f}, {0.05f, 7.2f}}, 12);
    AddRailing(piece, Circuit(3.9f, 0, 12));
}

void CoolingTower(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Concrete, Palette::kConcrete.Shaded(1.1f));
    // The soot would be full at 50, but the rim is at 30, so the shade there is 1 - 0.6 * 16 / 36,
    // about 0.73.
    Sooted(piece, 14, 50, [&] {
        AddDrum(piece, Substance::Stone,
                {{11, 0}, {10.4f, 2.5f}, {8.2f, 11}, {6.7f, 19}, {6.4f, 24}, {6.9f, 30}, {6.4f, 30}, {6, 24}},
                18);
    });
    piece.Use(Pattern::Plain, Palette::kSoot.Shaded(1.3f));
    // There is one vent for each of the 18 sides, 20 degrees apart.
    for (int i = 0; i < 18; ++i) {
        const auto vent = piece.At({}, {0, 20.0f * static_cast<float>(i), 0});
        // Leans with the wall. At height 0.3 the corners are at a radius of 10.93, and the middle
        // of a side at 10.93 * cos(10) = 10.76, so a vent at 10.74 and 0.12 thick shows a little
        // in front of it.
        piece.Beam({0, 0.3f, 10.74f}, {0, 2.2f, 10.3f}, {2.4f, 0.12f}, kForward);
    }
}

void Furnace(PieceBuilder& piece, const SceneryForm&) {
    const Color shell = Color::Hex(0x6f5040);
    AddDrum(piece.Use(Pattern::Brick, kOldBrick.Shaded(0.75f)), Substance::Stone, {{4.6f, 0}, {4.4f, 4}}, 12);
    piece.Use(Pattern::Plain, Color::Hex(0xff9a3c)).Box({0, 0.9f, 4.3f}, {1.3f, 1.2f, 0.4f});
    piece.Use(Pattern::Plates, shell).Soften(0.5f);
    piece.CollideWith(Substance::Metal, [&] {
        piece.Lathe({{3.6f, 4}, {4.3f, 8}, {2.6f, 20}, {1.2f, 23}}, 12);
    });
    piece.Use(Pattern::Metal, kIronwork).Tube(Circuit(4.9f, 6, 12), 0.6f);
    for (const float y : {13.0f, 20.0f}) {
        // The platforms narrow with the shell: 5.12 at height 13, where the shell is 3.59, and 4
        // at height 20, where it is 2.6. That leaves about 1.5 to walk on.
        piece.Use(Pattern::Metal, kIronwork).Cylinder(kUp * y, kUp * (y + 0.25f), 7.2f - y * 0.16f, 8);
        AddRailing(piece, Circuit(7.1f - y * 0.16f, y + 0.25f, 8));
    }
    piece.Mirrored([&](float) {
        piece.Use(Pattern::Metal, shell.Shaded(0.8f)).Soften(0.5f);
        // Leads from the top of the furnace over to the stove at x = 8.5 and ends at height 16,
        // inside the stove's dome, which goes up to 17.3.
        piece.Tube({{1.6f, 20, 0}, {1.8f, 27, 0}, {3.5f, 27.5f, 0}, {8.5f, 20, 0}, {8.5f, 16, 0}}, 0.65f, 7);
        // Joins the ring pipe, at a radius of 4.9, to the stove, whose wall begins at x = 8.5 -
        // 2.5 = 6. It is drawn before the origin moves to the stove.
        piece.Cylinder({4.8f, 6, 0}, {7, 6, 0}, 0.6f);
        const auto stove = piece.Moved(kRight * 8.5f);
        AddDrum(piece.Use(Pattern::Plates, kPlantGrey), Substance::Metal,
                {{2.5f, 0}, {2.5f, 2}, {2.5f, 15}, {1.8f, 16.6f}, {0.5f, 17.3f}}, 12);
    });
}

void Pipes(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const int spans = Divisions(size.x, 14);
    // The height of the cross beams' top face, on which the pipes rest.
    const float shelf = size.y - 0.6f;
    for (int i = 0; i <= spans; ++i) {
        const float x = Mark(size.x - 1.6f, i, spans);
        piece.Use(Pattern::Metal, kIronwork).Box({x, shelf - 0.08f, 0}, {0.25f, 0.16f, size.z + 0.3f});
        for (const float z : {-0.5f, 0.5f})
            AddSolid(piece, Substance::Metal, {x, 0, z * size.z}, {0.22f, shelf, 0.22f});
        piece.ShadeGround(kRight * x, {0.3f, size.z}, 0.5f);
    }
    for (const auto& [across, radius, paint] : {std::tuple{-0.27f, 0.3f, kTankPaints[0]},
                                                {0.08f, 0.2f, Palette::kRust},
                                                {0.34f, 0.14f, kTankPaints[1]}}) {
        // A pipe lies its own radius above the shelf, so pipes of different widths all touch it.
        // across is a share of the depth, so they spread with size.z.
        const float x = size.x / 2, y = shelf + radius, z = across * size.z;
        // Both ends turn down into the ground.
        piece.Use(Pattern::Metal, paint).Soften(0.7f);
        piece.Tube({{-x, 0, z},
                    {-x, y - 0.35f, z},
                    {0.35f - x, y, z},
                    {x - 0.35f, y, z},
                    {x, y - 0.35f, z},
                    {x, 0, z}},
                   radius, 7);
        piece.Use(Pattern::Plain, paint.Shaded(0.65f), Role::Detail);
        // A length of 20 gives flanges at -8, -4, 0, 4 and 8. They stay clear of the bends, and a
        // very short run gets none.
        for (float flange = 2 - x; flange < x - 1; flange += 4)
            piece.Cylinder({flange, y, z}, {flange + 0.12f, y, z}, radius + 0.06f, 7);
    }
    // One slab stands for all the pipes and one upright box at either end for their bends, so the
    // space between the supports stays open.
    piece.Collide(Substance::Metal, kUp * (shelf + 0.25f), {size.x, 0.5f, size.z});
    piece.Mirrored([&](float) {
        piece.Collide(Substance::Metal, {size.x / 2, shelf / 2, 0}, {0.5f, shelf, size.z});
    });
}

void Gantry(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Color paint = Choose(std::array{Color::Hex(0xa9853f), kPlantGrey, kRedLead}, form);
    const Vec3 end{size.x / 2, size.y, 0};
    // The truss goes 1 past the legs on both sides. It is 1.6 high, so its underside is at size.y
    // - 0.8.
    AddTruss(piece.Use(Pattern::Plain, paint), {-end.x - 1, end.y, 0}, end + kRight, Vec2{1.6f}, 0.2f);
    piece.Mirrored([&](float) {
        for (const float side : {-0.5f, 0.5f}) {
            const Vec3 foot{end.x, 0, side * size.z};
            piece.Use(Pattern::Metal, paint).Beam(foot, end + kForward * side * 1.4f, Vec2{0.42f}, kRight);
            AddSolid(piece.Use(Pattern::Metal, kIronwork), Substance::Metal, foot, {0.8f, 1, 1.6f}, 0.12f);
            piece.ShadeGround(foot, {0.8f, 1.6f}, 0.7f);
        }
        // The legs lean in from size.z / 2 at the ground to 0.7 at the top, so at 0.45 of the
        // height they are 0.55 * size.z + 0.63 apart, and the bar fits between them. If the lean
        // or the height changes, so must this.
        piece.Use(Pattern::Metal, paint)
            .Box({end.x, size.y * 0.45f, 0}, {0.25f, 0.3f, size.z * 0.55f + 0.6f});
    });
    // The cabin is 1.8 high, so with its middle at size.y - 1.7 its top touches the underside of
    // the truss.
    const Vec3 trolley{size.x * piece.rng.Float(-0.3f, 0.3f), size.y - 1.7f, 0};
    piece.Use(Pattern::Corrugated, paint.Shaded(0.8f)).Box(trolley, {2.2f, 1.8f, 1.8f});
    // The band is 0.06 deeper than the cabin, so the glass stands out by 0.03 on both faces.
    piece.Use(Pattern::Plain, Palette::kGlass.Shaded(0.6f)).Box(trolley + kUp * 0.2f, {1.7f, 0.6f, 1.86f});
    piece.Paint(Palette::kSoot).Cylinder(trolley, trolley - kUp * size.y * 0.35f, 0.05f, 3);
    piece.Box(trolley - kUp * size.y * 0.35f, {0.4f, 0.7f, 0.3f}, 0.1f);
}

void Conveyor(PieceBuilder& piece, const SceneryForm&) {
    const Vec3 low{-14, 1.2f, 0}, high{11, 13, 0};
    piece.Use(Pattern::Corrugated, Color::Hex(0x7d6a58));
    piece.CollideWith(Substance::Metal, [&] { piece.Beam(low, high, {2, 2}); });
    AddSolid(piece, Substance::Metal, Flat(low), {3.4f, 3.2f, 3.2f});
    // The belt climbs 11.8 over 25, so 1.15 straight up is 1.04 across the slope, and the cover
    // rests on the gallery, which is 1 to each side of its axis.
    piece.Use(Pattern::Corrugated, kPlantGrey).Beam(low + kUp * 1.15f, high + kUp * 1.15f, {2.5f, 0.1f});
    // Comes to x = -0.25 and a height of 7.69. The truss fills all of that, but its collider stops
    // at 3.
    const Vec3 prop = Lerp(low, high, 0.55f);
    AddTruss(piece.Use(Pattern::Plain, kIronwork), Flat(prop), prop, {2, 1.5f}, 0.18f);
    piece.Collide(Substance::Metal, Flat(prop) + kUp * 1.5f, {2, 3, 2});
    piece.ShadeGround(Flat(low), {3.4f, 3.2f}, 1);

    // The bin is 6.4 wide around x = 12.5, so it starts at 9.3 and the conveyor's upper end at 11
    // is inside it.
    const auto hopper = piece.Moved(kRight * 12.5f);
    AtCorners(Vec2{5.6f}, [&](Vec3 foot) {
        AddSolid(piece.Use(Pattern::Concrete, Palette::kConcrete), Substance::Stone, foot, {0.6f, 8, 0.6f});
    });
    piece.Use(Pattern::Plates, Palette::kRust.Shaded(0.7f))
        .TaperedBox(kUp * 4.8f, Vec2{1}, kUp * 8.0f, Vec2{5.4f});
    AddSolid(piece.Use(Pattern::Corrugated, Color::Hex(0x7d6a58)), Substance::Metal, kUp * 8.0f,
             {6.4f, 7, 6.4f});
    piece.Use(Pattern::Glazing, Palette::kGlass).Box(kUp * 13.4f, {4.4f, 1.2f, 6.5f});
    piece.Blot(Pattern::Gravel, Palette::kSoot.WithAlpha(0.8f), {}, Vec2{4.5f});
    // The bin stands on legs of 8 and is 7 high, so its roof starts at 15.
    const auto top = piece.Moved(kUp * 15.0f);
    AddWholeRoof(piece, {.plan = Vec2{6.4f}, .rise = 1.6f}, {Pattern::Corrugated, kPlantGrey},
                 {Pattern::Corrugated, Color::Hex(0x7d6a58)});
}

void Heap(PieceBuilder& piece, const SceneryForm& form) {
    const Color color = Choose(std::array{Color::Hex(0x333338), Color::Hex(0x7c4f3b),
                                          Palette::kSand.Shaded(0.9f), Color::Hex(0x66645f)},
                               form);
    const Vec2 radii = Vec2{form.size.x, form.size.z} / 2.0f;
    piece.Blot(Pattern::Gravel, color.WithAlpha(0.9f), {}, radii * 1.7f);
    std::vector<Ring> rings;
    // The outer ring is a little below the ground, so no edge shows. The steps get steeper and
    // then round off at the top.
    for (const auto& [radius, height] :
         {std::pair{1.0f, -0.02f}, {0.8f, 0.3f}, {0.5f, 0.66f}, {0.22f, 0.94f}, {0.03f, 1.0f}}) {
        Ring& ring = rings.emplace_back(Ring::Level(Oval(radii * radius, 14), kUp * form.size.y * height));
        // Scales the whole point, so the height varies along with the radius, unlike in Crater.
        // The factor is positive, so the outer ring stays below the ground.
        for (Vec3& point : ring.points) point *= piece.rng.Float(0.92f, 1.08f);
    }
    piece.Use(Pattern::Gravel, color, Role::Body, 0.08f).Soften(0.4f);
    piece.CollideWith(Substance::Dirt, [&] { piece.Loft(rings); });
}

void Machine(PieceBuilder& piece, const SceneryForm& form) {
    const Color paint = Choose(std::array{Color::Hex(0x55705f), kPlantGrey}, form);
    AddSolid(piece.Use(Pattern::Metal, paint), Substance::Metal, {}, {3.2f, 1.05f, 1.2f}, 0.08f);
    // Stands on the bed, whose top is at 1.05. The shaft starts 0.05 inside this box and ends
    // inside the one at 1.2.
    AddSolid(piece, Substance::Metal, {-1.1f, 1.05f, 0}, {0.9f, 0.85f, 1}, 0.12f);
    piece.Box({1.2f, 1.3f, 0}, {0.45f, 0.5f, 0.5f}, 0.06f);
    piece.Use(Pattern::Metal, Palette::kSteel).Cylinder({-0.7f, 1.4f, 0}, {1, 1.4f, 0}, 0.13f);
    // At 1.4 with a radius of 0.33 the disc clears the bed by 0.02; lowering the axis would sink
    // it in.
    piece.Cylinder({-0.65f, 1.4f, 0}, {-0.4f, 1.4f, 0}, 0.33f);
    piece.Use(Pattern::Metal, kRedLead).Cylinder({-1.1f, 1.15f, 0.6f}, {-1.1f, 1.15f, 0.72f}, 0.62f, 12);
    piece.Use(Pattern::Plain, Palette::kBrass, Role::Fine);
    // Set on the front face of the bed, at half its depth of 1.2.
    for (const float x : {0.2f, 0.7f}) piece.Cylinder({x, 0.8f, 0.6f}, {x, 0.8f, 0.68f}, 0.12f);
    piece.ShadeGround(kUp * 0.02f, {3.2f, 1.2f}, 0.6f);
}

}  // namespace bw::Scenery
