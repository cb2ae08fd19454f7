/*
 * Lays roads, junctions, yards and paths as thin sheets centred on the origin, with the length
 * along x. Roads and junctions combine a carriageway with pavements or rounded corners that are
 * modelled on the +z side only and turned or mirrored into place. Wear and mud are vertex colours,
 * worked out from each vertex's share of the sheet. Sheets at different heights overlap on
 * purpose: yards lie lowest, then carriageways, then pavements, and kerb stones cover the joints.
 */
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"

namespace bw::Scenery {
namespace {

// A road 10 m wide has 1.8 m of pavement on each side and its kerbs 3.2 m from the middle.
constexpr float kPavementShare = 0.18f;  ///< Of the whole width, on each side.
constexpr float kKerbWidth = 0.2f;
/// Keeps the road clear of the ground beneath it.
constexpr float kRoadLift = 0.015f;
constexpr Color kPavementColor = Color::Hex(0x9a9486);

struct Surfacing {
    Pattern pattern;
    Color color;
};
constexpr Surfacing kSurfacings[] = {{Pattern::Cobble, Color::Hex(0x77736d)},
                                     {Pattern::Asphalt, Palette::kAsphalt}};

/// A level sheet, dusty in patches, and muddy as far as `mudAt` says.
void AddWornSheet(PieceBuilder& piece, Vec3 center, Vec2 size, int rows, Color color,
                  float (*mudAt)(Vec2 share)) {
    // The mud functions are asked only at grid vertices, and the colours blend between them. A
    // function that answers only at share 0 or 1 therefore makes a strip as wide as one row, about
    // 1.1 m on a carriageway of 6.5 m with 6 rows.
    piece.Grid({Divisions(size.x, 2), rows}, [&](Vec2 share) {
        const Vec3 position = center + Vec3{(share.x - 0.5f) * size.x, 0, (share.y - 0.5f) * size.y};
        // Both ends are alike, so that pieces join without a seam.
        const float wear =
            share.x == 0 || share.x == 1 ? 0.5f : SmoothNoise(Vec2{position.x, position.z} / 2.7f, 7);
        // Mud shows less where wear is high. At a wear of 0.5 the surface is shaded by 0.99, and a
        // mud value of 0.9 blends in 0.63 of the earth colour.
        const Color worn = Lerp(color.Shaded(0.84f + 0.3f * wear), Palette::kEarth.Shaded(0.72f),
                                mudAt(share) * (1.2f - wear));
        return Vertex{.position = position, .color = worn};
    });
}

void AddCarriageway(PieceBuilder& piece, const SceneryForm& form, float width, float (*mudAt)(Vec2 share)) {
    const Surfacing& surfacing = Choose(kSurfacings, form);
    piece.Use(surfacing.pattern, kWhite, Role::Floor);
    AddWornSheet(piece, kUp * kRoadLift, {form.size.x, width}, 6, surfacing.color, mudAt);
    // The block is 0.5 thick and sunk so that its upper face is level with the sheet.
    piece.Collide(Substance::Stone, kUp * (kRoadLift - 0.25f), {form.size.x, 0.5f, width});
}

/// A stone whose face toward the road is on the left, going from `from` to `to`, seen from above.
void AddKerbStone(PieceBuilder& piece, Vec3 from, Vec3 to, float height) {
    // Points away from the road: for a stone running toward +x it is +z. Swapping `from` and `to`
    // would turn the stone round, and they must differ, or there is no direction to normalise.
    const Vec3 back = Normalized(Cross(to - from, kUp)) * kKerbWidth;
    // The extra 0.008 lifts the stone above the paving that runs under it, so that the two do not
    // share a plane.
    const Vec3 top = kUp * (height + 0.008f);
    const Vec3 chamfer = back * 0.15f;
    piece.Paint(Palette::kStone.Shaded(piece.rng.Float(0.9f, 1.15f)));
    // The corners of both quads run anticlockwise as seen from outside, as they do for the
    // pavement's back.
    piece.Quad(to + top + chamfer, from + top + chamfer, from + top + back, to + top + back);
    piece.Paint(Palette::kStone.Shaded(0.72f));
    piece.Quad(to, from, from + top + chamfer, to + top + chamfer);
}

/// The pavement on the +z side.
void AddPavement(PieceBuilder& piece, Vec3 size) {
    const float width = size.z * kPavementShare;
    const float kerb = size.z / 2 - width;
    const Vec3 center{0, size.y, kerb + width / 2};
    piece.Use(Pattern::Paving, kPavementColor, Role::Floor);
    // The shift and the narrower size together keep the outer edge in place and start the sheet
    // 0.1 behind the kerb line, where the stones, 0.2 deep, hide its edge.
    AddWornSheet(piece, center + kForward * 0.05f, {size.x, width - 0.1f}, 2, kPavementColor,
                 [](Vec2 share) { return share.y == 1 ? 0.55f : 0.0f; });
    const Vec3 back{size.x / 2, size.y, size.z / 2};
    piece.Quad({back.x, back.y, back.z}, {-back.x, back.y, back.z}, {-back.x, 0, back.z},
               {back.x, 0, back.z});
    piece.Collide(Substance::Stone, center - kUp * 0.25f, {size.x, 0.5f, width});

    piece.Use(Pattern::Concrete, kWhite, Role::Floor);
    const int stones = Divisions(size.x, 1.1f);
    for (int i = 0; i < stones; ++i) {
        AddKerbStone(piece, {Mark(size.x, i, stones), 0, kerb}, {Mark(size.x, i + 1, stones), 0, kerb},
                     size.y);
    }
}

/// The rounded piece of pavement in the corner toward +x and +z.
void AddCorner(PieceBuilder& piece, Vec3 size) {
    constexpr int kStones = 4;
    const Vec3 corner = Flat(size) / 2.0f;
    const Vec3 top = kUp * size.y;
    // Points on a quarter round about the outer corner, from its +z edge at i = 0 to its +x edge
    // at i = kStones. This order keeps the road on the left for AddKerbStone. On a junction 10 m
    // square they run from (3.2, 5) to (5, 3.2), where the kerbs of adjoining roads of that width
    // end.
    const auto rim = [&](int i, float inset) {
        return corner - FromEuler(0, 90.0f * (1 - static_cast<float>(i) / kStones), 0) * kForward *
                            (Flat(size) * kPavementShare - inset);
    };
    piece.Use(Pattern::Paving, kPavementColor, Role::Floor, 0);
    // The inset of 0.1 tucks the paving under the kerb stones, as on a straight pavement.
    for (int i = 0; i < kStones; ++i)
        piece.Triangle(corner + top, rim(i + 1, 0.1f) + top, rim(i, 0.1f) + top);
    piece.Use(Pattern::Concrete, kWhite, Role::Floor);
    for (int i = 0; i < kStones; ++i) AddKerbStone(piece, rim(i, 0), rim(i + 1, 0), size.y);
    // A square block of 0.8 of the radius stands in for the quarter round, with its upper face at
    // pavement height.
    const Vec3 solid = Flat(size) * kPavementShare * 0.8f + kUp * 0.5f;
    piece.Collide(Substance::Stone, corner + top - solid / 2.0f, solid);
}

void AddJunction(PieceBuilder& piece, const SceneryForm& form, bool fourArms) {
    piece.Mirrored([&](float) { AddCorner(piece, form.size); });
    {
        // The half turn brings parts made for the +z side to -z. The braces end it before the
        // carriageway is laid.
        const auto farSide = piece.At({}, {0, 180, 0});
        if (fourArms) {
            piece.Mirrored([&](float) { AddCorner(piece, form.size); });
        } else {
            AddPavement(piece, form.size);
        }
    }
    // The carriageway covers the full square and passes under the corners. Mud sets in 0.4 of the
    // side from the middle; at the middle of an edge, 0.5 away, it is 2/3 * 0.6 = 0.4.
    AddCarriageway(piece, form, form.size.z,
                   [](Vec2 share) { return Fraction(0.4f, 0.55f, Distance(share, Vec2{0.5f})) * 0.6f; });
}

/// Lies between the ground and the roads.
void AddYard(PieceBuilder& piece, const SceneryForm& form, Surfacing surfacing) {
    constexpr float kLift = 0.008f;
    const Vec2 size{form.size.x, form.size.z};
    piece.Use(surfacing.pattern, kWhite, Role::Floor);
    // With a single row every vertex would lie on the rim and take its extra dirt, so there are at
    // least two.
    piece.Grid({Divisions(size.x, 3), std::max(2, Divisions(size.y, 3))}, [&](Vec2 share) {
        const Vec2 place = (share - 0.5f) * size;
        const bool rim = std::min(share.x, share.y) == 0 || std::max(share.x, share.y) == 1;
        const float dirt =
            Fraction(0.5f, 1, SmoothNoise(place / 7.0f, form.variant)) * 0.5f + (rim ? 0.3f : 0);
        const Color worn = surfacing.color.Shaded(0.86f + 0.22f * SmoothNoise(place / 3.7f, 5));
        return Vertex{.position = {place.x, kLift, place.y},
                      .color = Lerp(worn, Palette::kEarth.Shaded(0.8f), dirt)};
    });
    piece.Collide(Substance::Stone, kUp * (kLift - 0.25f), {size.x, 0.5f, size.y});
}

}  // namespace

void Road(PieceBuilder& piece, const SceneryForm& form) {
    for (const float yaw : {0.0f, 180.0f}) {
        const auto side = piece.At({}, {0, yaw, 0});
        AddPavement(piece, form.size);
    }
    // The added 0.1 runs the surface 0.05 under each kerb, so no gap opens at its foot: a road 10
    // m wide gets 6.5 m of carriageway.
    const float width = form.size.z * (1 - 2 * kPavementShare) + 0.1f;
    AddCarriageway(piece, form, width, [](Vec2 share) { return share.y == 0 || share.y == 1 ? 0.9f : 0.0f; });
    for (int i = Divisions(form.size.x, 7); i > 0; --i) {
        const Vec3 place{form.size.x * piece.rng.Float(-0.42f, 0.42f), kRoadLift,
                         width * piece.rng.Float(-0.35f, 0.35f)};
        piece.Blot(Pattern::Dirt, Palette::kEarth.WithAlpha(piece.rng.Float(0.4f, 0.8f)), place,
                   {piece.rng.Float(1, 2.6f), piece.rng.Float(0.5f, 1)});
    }
}

void Lane(PieceBuilder& piece, const SceneryForm& form) {
    AddCarriageway(piece, form, form.size.z,
                   [](Vec2 share) { return share.y == 0 || share.y == 1 ? 0.9f : 0.0f; });
}

void ConcreteYard(PieceBuilder& piece, const SceneryForm& form) {
    AddYard(piece, form, {Pattern::Slabs, Palette::kConcrete});
}

void GravelYard(PieceBuilder& piece, const SceneryForm& form) {
    AddYard(piece, form,
            {Pattern::Gravel, form.variant % 2 == 0 ? Color::Hex(0xa69a7e) : Color::Hex(0x55524f)});
}

void CobbledYard(PieceBuilder& piece, const SceneryForm& form) {
    AddYard(piece, form, {Pattern::Cobble, Color::Hex(0x857e72)});
}

void FlaggedYard(PieceBuilder& piece, const SceneryForm& form) {
    AddYard(piece, form, {Pattern::Paving, kPavementColor});
}

void Crossroads(PieceBuilder& piece, const SceneryForm& form) {
    AddJunction(piece, form, true);
}

void TJunction(PieceBuilder& piece, const SceneryForm& form) {
    AddJunction(piece, form, false);
}

void Path(PieceBuilder& piece, const SceneryForm& form) {
    const int slabs = Divisions(form.size.x, 0.75f);
    piece.Use(Pattern::Concrete, kPavementColor, Role::Floor, 0.08f);
    for (int i = 0; i < slabs; ++i) {
        const auto slab = piece.At({Mark(form.size.x, i + 0.5f, slabs), 0, piece.rng.Float(-0.05f, 0.05f)},
                                   {0, piece.rng.Float(-4, 4), 0});
        // The box is centred on the ground, so twice the height leaves form.size.y showing. The
        // 0.09 is the gap between slabs: a path of 3 m has four, each 0.66 long and 0.75 from the
        // next.
        piece.Box({}, {form.size.x / static_cast<float>(slabs) - 0.09f, form.size.y * 2,
                       form.size.z * piece.rng.Float(0.85f, 1)});
    }
}

}  // namespace bw::Scenery
