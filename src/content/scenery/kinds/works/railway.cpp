// Track and rolling stock run along x.
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr float kHalfGauge = 0.75f;
constexpr float kRailTop = 0.1f;
constexpr float kFloor = 1.2f;  ///< Of a wagon.
constexpr Color kEngineBlack = Color::Hex(0x33373a);

void AddAxle(PieceBuilder& piece, float x, float radius, Color color) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 hub{x, kRailTop + radius, side * kHalfGauge};
        piece.Use(Pattern::Metal, kIronwork)
            .Cylinder(hub - kForward * 0.07f, hub + kForward * 0.07f, radius, 10);
        piece.Use(Pattern::Metal, color, Role::Detail)
            .Cone(hub, hub + kForward * side * 0.16f, radius, radius * 0.55f, 10);
    }
}

/// The frame and buffers. Its collider reaches the ground, so that nobody is routed under it.
void AddUnderframe(PieceBuilder& piece, float length) {
    piece.Use(Pattern::Metal, kEngineBlack).Box(kUp * (kFloor - 0.15f), {length, 0.3f, 2.6f});
    piece.Box(kUp * 0.7f, {length * 0.8f, 0.5f, 1.2f});
    piece.Use(Pattern::Metal, kIronwork, Role::Detail);
    AtCorners({length, 1.7f}, [&](Vec3 corner) {
        const Vec3 root = corner + kUp * (kFloor - 0.15f);
        // Sign(corner.x) points each buffer away from the middle, whichever end it is on. It
        // sticks out 0.48, a little more than the 0.4 that the collider adds per end.
        piece.Cone(root, root + kRight * Sign(corner.x) * 0.48f, 0.07f, 0.2f, 6);
    });
    piece.Collide(Substance::Metal, kUp * kFloor / 2.0f, {length + 0.8f, kFloor, 2.5f});
    // This leaves the builder on a stain run, so whatever is drawn next has to call Use first.
    piece.ShadeGround(kUp * 0.04f, {length, 2.2f}, 0.9f, 0.5f);
}

// Drawn with y = 0 at the wagon floor. The widths step outwards so that no faces coincide: planks
// 2.6, diagonals 2.66, posts 2.7. Posts and diagonals are single bars through the whole body that
// show on both sides.
void AddPlankedBody(PieceBuilder& piece, float height, Color paint) {
    AddSolid(piece.Use(Pattern::Planks, paint), Substance::Wood, {}, {8, height, 2.6f});
    piece.Use(Pattern::Metal, paint.Shaded(0.55f), Role::Detail);
    for (const float x : {-3.95f, -1.0f, 1.0f, 3.95f})
        piece.Box({x, height / 2, 0}, {0.14f, height + 0.02f, 2.7f});
    piece.Mirrored([&](float) { piece.Beam({1, height - 0.1f, 0}, {3.9f, 0.1f, 0}, {2.66f, 0.1f}); });
}

void AddVan(PieceBuilder& piece, Color paint) {
    AddPlankedBody(piece, 2.2f, paint);
    piece.Use(Pattern::Planks, paint.Shaded(0.8f)).Box(kUp * 1.05f, {1.8f, 2, 2.72f});
    piece.Use(Pattern::Metal, Palette::kSteel.Shaded(0.8f))
        .TaperedBox(kUp * 2.2f, {8.3f, 2.85f}, kUp * 2.6f, {8.3f, 1.2f});
}

void AddCoalTruck(PieceBuilder& piece, Color paint) {
    AddPlankedBody(piece, 1.3f, paint);
    piece.Use(Pattern::Gravel, Color::Hex(0x333338), Role::Body, 0.1f);
    // The heaps reach about 1.6 either way and stand 2.2 apart, so they merge into one. Lump puts
    // its poles at 0.88 of the radius, so the crest is at 1.25 + 0.88 * 0.55, about 1.73, above
    // the 1.3 sides.
    for (const float x : {-2.2f, 0.0f, 2.2f}) piece.Lump({x, 1.25f, 0}, {1.6f, 0.55f, 1.1f}, 0.12f);
}

void AddTankBody(PieceBuilder& piece, Color paint) {
    piece.Collide(Substance::Metal, kUp * 1.05f, {7.4f, 2.1f, 2});
    piece.Use(Pattern::Metal, kEngineBlack).Cylinder(kUp * 2.0f, kUp * 2.6f, 0.45f);
    for (const float x : {-2.3f, 2.3f}) piece.Cylinder({x - 0.1f, 1.1f, 0}, {x + 0.1f, 1.1f, 0}, 1.15f, 12);
    // Lathe turns its outline about y, and this pose rolls that axis over to lie along x. At
    // height 1.1 with radius 1.1 the tank just touches the floor. The dome and bands come earlier
    // because they are given in the floor's axes.
    const auto lying = piece.At(kUp * 1.1f, {0, 0, 90});
    piece.Use(Pattern::Plates, Lerp(paint, Palette::kLinen, 0.35f))
        .Soften(0.6f)
        .Lathe({{0.5f, -3.9f}, {1.1f, -3.5f}, {1.1f, 3.5f}, {0.5f, 3.9f}}, 12);
}

void AddFlatLoad(PieceBuilder& piece, Color paint) {
    piece.Use(Pattern::Planks, paint).Box({}, {7.9f, 0.1f, 2.5f});
    CoveredCargo(piece, {.size = {5.4f, 1.5f, 2.1f}});
}

}  // namespace

void Rails(PieceBuilder& piece, const SceneryForm& form) {
    const float length = form.size.x;
    const bool sunk = form.variant % 2 == 1;
    // FinishPiece gives a triangle whole to one tile, by its first corner. Rails cut into
    // stretches have triangles short enough for a long line to be shared out among tiles.
    const int stretches = Divisions(length, 12);
    const float stretch = length / static_cast<float>(stretches);
    for (int i = 0; i < stretches; ++i) {
        const auto here = piece.Moved(kRight * Mark(length, i + 0.5f, stretches));
        piece.Use(Pattern::Metal, Color::Hex(0x5d5450), Role::Floor);
        // The box is centred on the ground, so a height of 2 * kRailTop puts its top at kRailTop.
        // Sunk rails stand only 0.035 proud and get no ballast or sleepers.
        for (const float z : {-kHalfGauge, kHalfGauge})
            piece.Box({0, 0, z}, {stretch, sunk ? 0.07f : 2 * kRailTop, 0.09f});
        if (sunk) continue;
        piece.Use(Pattern::Gravel, Color::Hex(0x8b8172), Role::Floor, 0)
            .TaperedBox({}, {stretch, form.size.z}, kUp * 0.03f, {stretch, form.size.z * 0.8f});
        piece.Use(Pattern::Plain, kTarredWood.Shaded(0.62f), Role::Detail, 0.15f);
        const int sleepers = Divisions(stretch, 0.75f);
        for (int sleeper = 0; sleeper < sleepers; ++sleeper) {
            const auto flat = piece.At({Mark(stretch, sleeper + 0.5f, sleepers), 0, 0}, {-90, 0, 0});
            AddPanel(piece, {{-0.14f, -1.25f}, {0.14f, 1.25f}}, 0.05f);
        }
    }
}

void BufferStop(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Metal, kIronwork);
    for (const float z : {-kHalfGauge, kHalfGauge}) {
        piece.Beam({0.6f, 0, z}, {0.6f, 1.2f, z}, Vec2{0.18f}, kRight);
        piece.Beam({-0.9f, 0, z}, {0.6f, 1.1f, z}, Vec2{0.18f});
    }
    piece.Use(Pattern::Cloth, Palette::kSignalRed).Box({0.8f, 1.05f, 0}, {0.25f, 0.4f, 2.4f});
    piece.Collide(Substance::Metal, {0.3f, 0.6f, 0}, {1.2f, 1.2f, 2});
}

void Wagon(PieceBuilder& piece, const SceneryForm& form) {
    // The array deduces its type, so every body needs this same signature. Each also has to take y
    // = 0 as the floor and fit the underframe of 8.
    constexpr std::array kBodies{AddVan, AddCoalTruck, AddTankBody, AddFlatLoad};
    constexpr std::array kPaints{Color::Hex(0x7e4a38), Palette::kFieldGrey, Color::Hex(0x5c6650)};
    AddUnderframe(piece, 8);
    for (const float x : {-2.4f, 2.4f}) AddAxle(piece, x, 0.48f, Palette::kRust.Shaded(0.6f));
    // Has to stay in scope while the body is drawn, since it is what lifts the body onto the
    // frame.
    const auto floor = piece.Moved(kUp * kFloor);
    Choose(kBodies, form)(piece, Choose(kPaints, form));
}

void Locomotive(PieceBuilder& piece, const SceneryForm& form) {
    const Color paint = Choose(std::array{Color::Hex(0x3c5444), kEngineBlack}, form);
    AddUnderframe(piece, 10);
    for (const float x : {-2.2f, -0.6f, 1.0f}) AddAxle(piece, x, 0.7f, Palette::kSignalRed);
    AddAxle(piece, 4, 0.42f, Palette::kSignalRed);
    for (const float z : {-1.0f, 1.0f}) {
        // Heights are still measured from the ground here. At z = 1 the rod clears the wheel
        // faces, which end at 0.75 + 0.16 = 0.91, and its front end runs into the cylinder that
        // starts at x = 2.3.
        piece.Use(Pattern::Metal, Palette::kSteel).Beam({-2.2f, 0.55f, z}, {2.6f, 0.62f, z}, {0.06f, 0.13f});
        piece.Use(Pattern::Metal, kEngineBlack).Cylinder({2.3f, 0.7f, z}, {3.4f, 0.7f, z}, 0.33f);
    }
    const auto floor = piece.Moved(kUp * kFloor);
    piece.Use(Pattern::Plates, paint).Soften(0.6f).Cylinder({-2, 1.05f, 0}, {3.2f, 1.05f, 0}, 0.88f, 12);
    // Calling Use again with the same paint drops the softening that was set for the boiler.
    AddSolid(piece.Use(Pattern::Plates, paint), Substance::Metal, {-0.4f, 0, 0}, {3.2f, 1.15f, 2.5f}, 0.08f);
    AddSolid(piece, Substance::Metal, {-3, 0, 0}, {2.1f, 2.4f, 2.55f});
    AddSolid(piece, Substance::Metal, {-4.5f, 0, 0}, {0.9f, 1.4f, 2.5f});
    piece.Collide(Substance::Metal, {1.3f, 1, 0}, {6.4f, 1.9f, 1.6f});
    piece.Use(Pattern::Metal, kEngineBlack)
        .TaperedBox({-3, 2.4f, 0}, {2.6f, 2.75f}, {-3, 2.7f, 0}, {2.6f, 1.3f});
    piece.Box({3.7f, 0.2f, 0}, {1, 0.4f, 1.2f});
    piece.Soften(0.6f).Cylinder({3.2f, 1.05f, 0}, {4.3f, 1.05f, 0}, 0.92f, 12);
    piece.Cone({4.3f, 1.05f, 0}, {4.55f, 1.05f, 0}, 0.75f, 0.25f, 12);
    piece.Cone({3.7f, 1.8f, 0}, {3.7f, 3, 0}, 0.22f, 0.34f);
    piece.Use(Pattern::Metal, Palette::kBrass).Soften(0.6f);
    for (const float x : {-0.4f, 1.6f}) piece.Ellipsoid({x, 1.95f, 0}, {0.38f, 0.5f, 0.38f});
    // The windows are dark boxes pushed right through the cab. This one is 2.6 wide against the
    // cab's 2.55, so it shows by 0.025 on each side.
    piece.Use(Pattern::Plain, Palette::kSoot).Box({-3, 1.75f, 0}, {1.2f, 0.7f, 2.6f});
    piece.Box({-3, 2.05f, 0}, {2.16f, 0.4f, 2});
    piece.Use(Pattern::Cloth, Palette::kSignalRed).Box({5.02f, -0.15f, 0}, {0.08f, 0.4f, 2.6f});
}

void RailSignal(PieceBuilder& piece, const SceneryForm&) {
    AddTruss(piece.Use(Pattern::Plain, Palette::kLinen.Shaded(0.8f)), {}, kUp * 7.0f, {0.5f, 0.25f}, 0.06f);
    piece.Collide(Substance::Metal, kUp * 3.5f, {0.4f, 7, 0.4f});
    // Paint changes the colour without starting a run, so the arms keep the pattern and role
    // chosen for the mast.
    piece.Paint(Palette::kSignalRed).Beam({-0.3f, 6.3f, 0.2f}, {1.5f, 7, 0.2f}, {0.05f, 0.3f});
    piece.Paint(Palette::kSignalYellow).Box({0.55f, 5.2f, 0.2f}, {1.6f, 0.28f, 0.05f});
    piece.ShadeGround({}, Vec2{0.5f}, 0.5f);
}

}  // namespace bw::Scenery
