/*
 * Builds public buildings, a manor and the furniture of streets and graveyards. The large ones
 * call House for walls and roof, then move to the front wall and add a portico there, so their
 * sizes have to agree with how House places its eaves and ridge. The small ones are fixed models
 * in metres about the origin, mostly boxes and lathed profiles whose heights are stacked by hand:
 * moving one part means moving those that rest on it.
 */
#include "content/scenery/kinds/construction.h"
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kLimestone = Color::Hex(0xc4baa3);
constexpr Color kVerdigris = Color::Hex(0x5b8272);
// Styles of House with hipped roofs.
constexpr int kStoneHouse = 3, kOchreHouse = 4;

/// Four columns under a pediment, before the wall of the current frame.
void AddPortico(PieceBuilder& piece, float height, std::string_view name) {
    constexpr float kWidth = 8, kDepth = 2.8f;
    piece.Use(Pattern::Concrete, kLimestone);
    // The uneven spacing leaves 2.8 between the middle columns and 2.1 at the sides.
    for (const float x : {-3.5f, -1.4f, 1.4f, 3.5f}) {
        const auto column = piece.Moved({x, 0, kDepth - 0.5f});
        piece.Lathe({{0.46f, 0}, {0.46f, 0.4f}, {0.33f, 0.5f}, {0.27f, height - 0.35f}, {0.45f, height}}, 8);
        piece.Collide(Substance::Stone, kUp * height / 2.0f, {0.6f, height, 0.6f});
    }
    piece.Box({0, height + 0.4f, kDepth / 2}, {kWidth, 0.8f, kDepth});
    piece.ShadeGround(kForward * kDepth / 2.0f, {kWidth - 1, kDepth - 1}, 1.2f, 0.3f);
    if (!name.empty()) {
        // The board is 0.2 deep, so sinking its frame 0.15 behind the front of the beam leaves it
        // 0.05 proud.
        const auto frieze = piece.Moved(kForward * (kDepth - 0.15f));
        AddSign(piece, name, {0, height + 0.4f}, 0.42f, Palette::kSlate);
    }
    // Turned so that the gable faces forward. The roof is 4.8 long about z = 0.4: it ends flush
    // with the beam at 2.8 and runs 2 m back behind the wall face.
    const auto top = piece.At({0, height + 0.8f, kDepth / 2 - 1}, {0, 90, 0});
    AddWholeRoof(piece, {.plan = {kDepth + 2, kWidth}, .rise = 1.7f, .overhang = 0.3f},
                 {Pattern::Slate, Palette::kSlate}, {Pattern::Concrete, kLimestone});
}

void AddClockTurret(PieceBuilder& piece, float foot) {
    const Vec3 size{2.8f, 5, 2.8f};
    const auto here = piece.Moved(kUp * foot);
    piece.Use(Pattern::Plaster, kLimestone).Box(kUp * size.y / 2.0f, size);
    OnEachWall(piece, size, [&](float, int) { AddClock(piece, 3.6f); });
    piece.Use(Pattern::Metal, kVerdigris).Box(kUp * size.y, {3.3f, 0.2f, 3.3f});
    // These heights are absolute and continue from the top of the 5 m shaft, so they must change
    // with `size.y`.
    piece.Lathe({{1.6f, 5}, {1.4f, 6}, {0.6f, 6.9f}, {0.15f, 7.3f}, {0.03f, 9.5f}}, 8);
}

// `style` is a place in the style table of House, and the callers pass the two hipped entries. The
// turret's foot lies below their ridge: at 10 m deep and no narrower, it stands 3 m above the
// walls and the ridge 4 m.
void AddPublicBuilding(PieceBuilder& piece, Vec3 size, int style, std::string_view name) {
    House(piece, {size, style});
    AddClockTurret(piece, size.y + std::min(size.x, size.z) * 0.3f);
    const auto front = piece.Moved(kForward * size.z / 2.0f);
    AddPortico(piece, size.y - 0.9f, name);
}

}  // namespace

void CustomsHouse(PieceBuilder& piece, const SceneryForm& form) {
    AddPublicBuilding(piece, form.size, kOchreHouse, "DOUANE");
}

void TownHall(PieceBuilder& piece, const SceneryForm& form) {
    AddPublicBuilding(piece, form.size, kStoneHouse, "MAIRIE");
}

void Manor(PieceBuilder& piece, const SceneryForm& form) {
    // The widths add up to the whole form, 0.56 + 2 * 0.22. At 30 m the middle takes 16.8 and each
    // wing 6.6, centred 11.7 out, so that their walls meet. The wings are deeper and stand 0.15 of
    // the depth forward of the middle.
    const Vec3 middle = form.size * Vec3{0.56f, 1, 0.7f}, wing = form.size * Vec3{0.22f, 0.68f, 1};
    House(piece, {middle, kStoneHouse});
    piece.Mirrored([&](float) {
        const auto aside = piece.At(kRight * (middle.x + wing.x) / 2.0f, {0, 90, 0});
        // Width and depth change places because the frame is turned a quarter; the wing's own
        // front looks sideways.
        House(piece, {{wing.z, wing.y, wing.x}, kStoneHouse});
    });
    const auto front = piece.Moved(kForward * middle.z / 2.0f);
    AddPortico(piece, wing.y - 0.7f, "");
}

void Monument(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Masonry, Palette::kStone);
    AddSolid(piece, Substance::Stone, {}, {5, 0.5f, 5});
    AddSolid(piece, Substance::Stone, kUp * 0.5f, {3.8f, 0.5f, 3.8f});
    AddSolid(piece.Use(Pattern::Concrete, kLimestone), Substance::Stone, kUp, {2.2f, 2.2f, 2.2f});
    // From here up each part starts 0.05 inside the one below, or exactly on it, so that no gap
    // shows.
    piece.Box(kUp * 3.3f, {2.6f, 0.3f, 2.6f}, 0.08f);
    piece.CollideWith(Substance::Stone,
                      [&] { piece.TaperedBox(kUp * 3.4f, Vec2{1.4f}, kUp * 9.0f, Vec2{0.75f}); });
    piece.TaperedBox(kUp * 9.0f, Vec2{0.75f}, kUp * 9.8f, Vec2{0.02f});
    OnEachWall(piece, Vec3{2.2f}, [&](float, int) {
        AddRelief(piece.Use(Pattern::Metal, kVerdigris), Standing({0, 1.5f}, {1.4f, 1.2f}), 0.05f);
        const auto wreath = piece.At({0, 4.6f, -0.42f}, {90, 0, 0});
        piece.Tube(Circuit(0.36f, 0, 8), 0.08f, 4);
    });
    piece.ShadeGround({}, Vec2{5}, 1);
}

void Fountain(PieceBuilder& piece, const SceneryForm&) {
    // The profile climbs the outside, crosses the rim and comes down inside to 0.5, which leaves a
    // hollow basin.
    AddDrum(piece.Use(Pattern::Concrete, kLimestone.Shaded(0.9f)), Substance::Stone,
            {{2.5f, 0}, {2.4f, 0.8f}, {2.55f, 0.95f}, {2.15f, 0.95f}, {2.15f, 0.5f}}, 10);
    piece.Use(Pattern::Concrete, kLimestone)
        .Lathe({{0.5f, 0.5f}, {0.22f, 1.6f}, {1, 2}, {0.2f, 2}, {0.14f, 2.7f}, {0.3f, 2.9f}, {0.02f, 3.2f}},
               8);
    // Wider than the 2.15 of the inner wall, so that the edge of the water is hidden in the stone.
    piece.Use(Pattern::Waves, Palette::kWater).Cylinder(kUp * 0.5f, kUp * 0.7f, 2.2f, 10);
}

void Stall(PieceBuilder& piece, const SceneryForm& form) {
    const Color stripe =
        Choose(std::array{Palette::kSignalRed, Color::Hex(0x4f7391), Color::Hex(0x55805f)}, form);
    AddSolid(piece.Use(Pattern::Planks, Palette::kTimber.Shaded(0.8f)), Substance::Wood, {},
             {2.8f, 0.95f, 1.2f});
    // The posts end at 2.3, the height of the cloth above them: it falls from 2.6 by 0.5 per
    // metre, and they stand 0.6 out.
    AtCorners({2.8f, 1.2f}, [&](Vec3 foot) { piece.Box(foot + kUp * 1.15f, {0.08f, 2.3f, 0.08f}); });
    for (int i = 0; i < 8; ++i) {
        piece.Use(Pattern::Cloth, (i % 2 == 0 ? stripe : Palette::kLinen).Shaded(0.88f));
        const float left = Mark(3.2f, i, 8), right = Mark(3.2f, i + 1, 8);
        for (const float z : {-1.0f, 1.0f})
            piece.Sheet({{left, 2.6f, 0}, {right, 2.6f, 0}, {right, 2.1f, z}, {left, 2.1f, z}});
    }
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        piece.Use(Pattern::Gravel, piece.rng.Pick(std::array{Palette::kLeaf, Palette::kTile, Palette::kSand}),
                  Role::Detail);
        piece.Lump({x, 0.97f, 0}, {0.38f, 0.18f, 0.42f}, 0.15f, 6, 3);
    }
    piece.ShadeGround({}, {2.8f, 1.2f}, 0.8f);
}

void Bench(PieceBuilder& piece, const SceneryForm&) {
    piece.Use(Pattern::Cloth, Color::Hex(0x55704f));
    for (const float z : {-0.12f, 0.12f}) piece.Box({0, 0.45f, z}, {1.8f, 0.05f, 0.2f});
    for (const float y : {0.64f, 0.83f}) piece.Box({0, y, -0.25f}, {1.8f, 0.14f, 0.04f});
    piece.Use(Pattern::Plain, kIronwork);
    AtCorners({1.5f, 0.5f},
              [&](Vec3 foot) { piece.Cylinder(foot, foot + kUp * (foot.z < 0 ? 0.88f : 0.44f), 0.04f, 4); });
    piece.Collide(Substance::Wood, kUp * 0.3f, {1.8f, 0.6f, 0.55f});
    piece.ShadeGround({}, {1.6f, 0.4f}, 0.4f, 0.3f);
}

void Graves(PieceBuilder& piece, const SceneryForm& form) {
    const int graves = Divisions(form.size.x, 2);
    for (int i = 0; i < graves; ++i) {
        const auto plot = piece.Moved(kRight * Mark(form.size.x, i + 0.5f, graves));
        piece.Use(Pattern::Concrete, kLimestone.Shaded(piece.rng.Float(0.6f, 0.95f)))
            .Box({0, 0.03f, 0.2f}, {0.85f, 0.1f, 1.7f});
        // Set before the lean is applied, so the collider stays upright whatever angle the stone
        // takes.
        piece.Collide(Substance::Stone, {0, 0.5f, -0.8f}, {0.65f, 1, 0.18f});
        {
            // Leans by up to 7 degrees about its foot. The scope ends before the tuft, which
            // stands straight.
            const auto leaning = piece.At(-kForward * 0.8f, piece.rng.InBall() * 7.0f);
            if (piece.rng.Chance(0.4f)) {
                piece.Box(kUp * 0.68f, {0.18f, 1.4f, 0.16f});
                piece.Box(kUp * 1.0f, {0.7f, 0.18f, 0.14f});
            } else {
                piece.Extrude(
                    {{-0.36f, 0}, {0.36f, 0}, {0.36f, 0.8f}, {0.18f, 1.02f}, {-0.18f, 1.02f}, {-0.36f, 0.8f}},
                    0.16f);
            }
        }
        AddTuft(piece, {0.5f, 0, -0.7f}, 0.4f);
    }
}

}  // namespace bw::Scenery
