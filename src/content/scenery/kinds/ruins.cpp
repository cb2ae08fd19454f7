/*
 * Builds ruined houses and heaps of rubble. Ruin gives each corner a share of the full height, and
 * each wall runs between two of them with a ragged top, cut into strips around its openings;
 * joists, heaps and loose debris follow. The shape of a wall depends only on its position and
 * seed, so neighbouring strips agree without sharing data. Other variation draws on piece.rng in
 * sequence, so an added or moved draw changes what comes after it.
 */
#include "content/kit/masonry.h"
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"

namespace bw::Scenery {
namespace {

constexpr float kWallThickness = 0.38f;
constexpr float kCourse = 0.2f;
// Upper limit for strips that should reach the wall's own top, whatever its height.
constexpr float kAboveAll = 1000;
constexpr Color kCharred = Color::Hex(0x352b25);
constexpr Color kDust = Color::Hex(0x8d7e6e);
constexpr std::array kRoomColors{Color::Hex(0xb9b197), Color::Hex(0x93a08e), Color::Hex(0xb59a84)};

/// One wall of a ruin, in the x-y plane. It is built in upright strips, so that the broken top and the
/// openings need no cutting.
struct BrokenWall {
    float width;
    float leftHeight;  ///< At -x.
    float rightHeight;
    std::uint32_t seed;
    Color plaster;
    bool hasDoor;

    float HeightAt(float x) const {
        const float fall = Lerp(leftHeight, rightHeight, Smooth(Fraction(-0.4f, 0.4f, x / width)));
        const float ragged = fall + 1.5f * (SmoothNoise({x * 0.9f, 0}, seed) - 0.5f) +
                             0.5f * (SmoothNoise({x * 3, 9}, seed) - 0.5f);
        // Heights snap to whole steps of 0.2, as 2.53 becomes 2.6, and never fall below two of
        // them. A strip that starts at the ground thus keeps at least 0.4 of brick.
        return std::max(2.0f, std::round(ragged / kCourse)) * kCourse;
    }

    /// What is left of `part`, with its top in steps `drop` below the wall's; empty when that is nothing.
    Outline Remains(const Rect& part, float drop) const {
        const int steps = Divisions(part.size().x, 0.3f);
        // The outline starts with the two lower corners, right then left, and the loop adds the
        // top from left to right.
        Outline outline{{part.max.x, part.min.y}, part.min};
        for (int step = 0; step < steps; ++step) {
            const float from = part.center().x + Mark(part.size().x, step, steps);
            const float to = part.center().x + Mark(part.size().x, step + 1, steps);
            const float top =
                std::min(HeightAt(from) - drop * (0.4f + SmoothNoise({from * 2, 4}, seed)), part.max.y);
            // A single step that is too low discards the whole part, so that no outline folds over
            // its own base.
            if (top <= part.min.y + 0.05f) return {};
            // Steps of equal height are joined into one edge. The exact comparison works because
            // undropped heights are whole courses or the same upper limit.
            if (step > 0 && outline.back().y == top) {
                outline.back().x = to;
            } else {
                outline.insert(outline.end(), {{from, top}, {to, top}});
            }
        }
        return outline;
    }

    void AddStrip(PieceBuilder& piece, const Rect& part) const {
        const Outline bricks = Remains(part, 0);
        if (bricks.empty()) return;
        const auto soot = [&](Vertex& vertex) {
            const float burnt =
                SmoothNoise(Vec2{vertex.position.x + vertex.position.z, vertex.position.y} / 2.0f, seed);
            vertex.color =
                vertex.color.ToColor().Shaded(1 - 0.6f * burnt * Fraction(0.5f, 4, vertex.position.y));
        };
        piece.Rework(
            [&] {
                piece.Use(Pattern::Brick, kOldBrick).Extrude(bricks, kWallThickness);
                // The plaster ends between the brick's top and its own ragged line, so bare brick
                // shows above it. It may be gone altogether where brick remains.
                const Outline lining = Remains(part, 0.7f);
                // The room is on the -z side of a wall. The lining is centred on that face, so
                // half of its 0.05 stands out.
                const auto inside = piece.Moved(-kForward * kWallThickness / 2.0f);
                if (!lining.empty()) piece.Use(Pattern::Plaster, plaster).Extrude(lining, 0.05f);
            },
            soot);
        // One block serves the whole strip, as high as the wall is at the strip's middle. The
        // lower limit keeps its height above zero.
        const float top = Clamp(HeightAt(part.center().x), part.min.y + 0.1f, part.max.y);
        piece.Collide(Substance::Stone, {part.center().x, (part.min.y + top) / 2, 0},
                      {part.size().x, top - part.min.y, kWallThickness});
    }

    void Build(PieceBuilder& piece) const {
        constexpr float kHalfOpening = 0.62f, kStorey = 3, kSill = 1, kHead = 2.4f;
        const int bays = Divisions(width, 3);
        float from = -width / 2;
        for (int bay = 0; bay < bays; ++bay) {
            const float x = Mark(width, bay + 0.5f, bays);
            // Narrow walls get smaller openings: one 2 m wide has a half width of 0.5, which
            // leaves 0.5 of wall on either side.
            const float half = std::min(kHalfOpening, width / 4);
            AddStrip(piece, {{from, 0}, {x - half, kAboveAll}});
            // The middle bay of a wall with a door leaves out the part below the sill, so that its
            // opening reaches the ground.
            if (!hasDoor || bay != bays / 2) AddStrip(piece, {{x - half, 0}, {x + half, kSill}});
            // An opening needs a lintel only while the wall beside it stands higher. The left
            // sample is 0.3 back because Remains measures each step, about that long, at its left
            // end. With 6 m on both sides, floors 0 and 3 pass (2.7 and 5.7) and floor 6 does not.
            for (float floor = 0;
                 floor + kHead + 0.3f < std::min(HeightAt(x - half - 0.3f), HeightAt(x + half));
                 floor += kStorey) {
                // This fills from one opening's head to the sill of the next, 2.4 to 4 on the
                // ground floor. Remains trims it to the broken top.
                AddStrip(piece, {{x - half, floor + kHead}, {x + half, floor + kStorey + kSill}});
                piece.Use(Pattern::Concrete, Palette::kStone)
                    .Box({x, floor + kHead + 0.08f, 0}, {2 * half + 0.35f, 0.2f, kWallThickness + 0.08f});
            }
            from = x + half;
        }
        AddStrip(piece, {{from, 0}, {width / 2, kAboveAll}});
    }
};

void AddLooseBlock(PieceBuilder& piece, Vec3 place) {
    Rng& rng = piece.rng;
    const auto here = piece.At(place, {rng.Float(-25, 25), rng.Float(0, 360), rng.Float(-25, 25)});
    if (rng.Chance(0.55f)) {
        piece.Use(Pattern::Plain, kOldBrick.Shaded(rng.Float(0.8f, 1.25f)), Role::Detail)
            .Box({}, {0.25f, 0.09f, 0.12f});
    } else {
        const float size = rng.Float(0.08f, 0.2f);
        piece.Use(Pattern::Concrete, Palette::kStone.Shaded(rng.Float(0.85f, 1.25f)), Role::Detail);
        piece.Lump({}, Vec3{1.2f, 0.7f, 1} * size, 0.3f, 4, 3);
    }
}

/// The joists of the upper floor, which hang from the corner that still stands.
void AddJoists(PieceBuilder& piece, Vec3 size) {
    const float floor = std::min(3.0f, size.y * 0.5f);
    piece.Use(Pattern::Cloth, kCharred, Role::Body, 0.15f);
    for (int i = 0; i < 5; ++i) {
        const Vec3 socket{-size.x / 2 + 0.2f, floor, size.z * (0.42f - 0.11f * static_cast<float>(i))};
        // The first three joists are level. For the others Flat drops the far end to the ground,
        // at a random spot, so they slope down from the wall.
        const Vec3 end = i < 3 ? socket + kRight * size.x * piece.rng.Float(0.25f, 0.45f)
                               : Flat(socket + piece.rng.InBall()) + kRight * size.x * 0.4f;
        piece.Beam(socket, end, {0.13f, 0.2f});
    }
    piece.Use(Pattern::Planks, Palette::kTimber.Shaded(0.6f));
    // The boards lie on the three level joists: they start at floor + 0.095, just under the
    // joists' tops at floor + 0.1, and end before the shortest joist does.
    piece.Box({-size.x * 0.38f, floor + 0.12f, size.z * 0.32f}, {size.x * 0.2f, 0.05f, size.z * 0.28f});
}

}  // namespace

void AddDebris(PieceBuilder& piece, Vec2 radii, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 place = piece.rng.InDisc() * radii;
        AddLooseBlock(piece, {place.x, 0.05f, place.y});
    }
}

void Rubble(PieceBuilder& piece, const SceneryForm& form) {
    Rng& rng = piece.rng;
    const Vec2 radii = Vec2{form.size.x, form.size.z} / 2.0f;
    const auto onHeap = [&](Vec2 share) {
        return Vec3{share.x * radii.x, form.size.y * Smooth(1 - Length(share)), share.y * radii.y};
    };
    piece.Blot(Pattern::Dirt, kDust.WithAlpha(0.85f), {}, radii * 1.7f);

    std::vector<Ring> rings;
    // The rings go from the rim to almost a point, so the open loft leaves no visible hole at the
    // top.
    for (const float radius : {1.0f, 0.68f, 0.36f, 0.02f}) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& share : Oval(Vec2{radius}, 10))
            ring.points.push_back(onHeap(share * rng.Float(0.88f, 1.12f)) - kUp * 0.01f);
    }
    piece.Use(Pattern::Dirt, kDust.Shaded(0.85f), Role::Body, 0.1f);
    // The heap's own surface is the collider. The blocks and slabs added below have none.
    piece.CollideWith(Substance::Stone, [&] { piece.Loft(rings, Ends::Open); });

    // The number grows with the area up to a limit: a heap 4 by 3 has radii of 2 and 1.5 and gets
    // 50, and a product of 12 already reaches 200.
    for (int i = std::min(Divisions(radii.x * radii.y, 0.06f), 200); i > 0; --i)
        AddLooseBlock(piece, onHeap(rng.InDisc() * 1.15f) + kUp * 0.04f);
    for (int i = 0; i < 4; ++i) {
        const auto slab =
            piece.At(onHeap(rng.InDisc() * 0.7f), {rng.Float(15, 50), rng.Float(0, 360), rng.Float(-20, 20)});
        piece.Use(i % 2 == 0 ? Pattern::Brick : Pattern::Plaster,
                  i % 2 == 0 ? kOldBrick : Palette::kPlaster.Shaded(0.85f));
        piece.Box({}, {rng.Float(0.5f, 0.9f), 0.22f, rng.Float(0.4f, 0.8f)});
    }
    piece.Use(Pattern::Cloth, kCharred);
    for (int i = 0; i < 2; ++i)
        piece.Beam(onHeap(rng.InDisc()), onHeap(rng.InDisc() * 0.5f) + kUp * rng.Float(0.4f, 0.9f),
                   {0.1f, 0.14f});
}

void Ruin(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    // The share of its height that each corner keeps, from the front's -x end on round.
    const std::array corners{1.12f, piece.rng.Float(0.2f, 0.4f), piece.rng.Float(0.15f, 0.3f),
                             piece.rng.Float(0.7f, 1)};
    piece.Blot(Pattern::Dirt, kDust.Shaded(0.7f), {}, Vec2{size.x, size.z} * 1.05f);
    piece.Use(Pattern::Dirt, kDust.Shaded(0.6f), Role::Floor).Box({}, {size.x - 0.2f, 0.05f, size.z - 0.2f});
    for (int side = 0; side < 4; ++side) {
        // Sides 1 and 3 fit between the other two, so the walls do not overlap at the corners. For
        // 10 by 8 they are 7.24 wide, and their outer faces still lie 5 from the middle.
        const Vec2 plan = side % 2 == 0 ? Vec2{size.x, size.z} : Vec2{size.z - 2 * kWallThickness, size.x};
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        const auto face = piece.Moved(kForward * (plan.y - kWallThickness) / 2.0f);
        // Each wall ends at the corner where the next begins, and the last wraps round to the
        // first, so heights meet there. The seed differs for every side and variant. Only sides 0
        // and 2 have a door, which gives a way in at front and back.
        const BrokenWall wall{plan.x,
                              size.y * corners[side],
                              size.y * corners[(side + 1) % 4],
                              static_cast<std::uint32_t>(form.variant * 4 + side),
                              piece.rng.Pick(kRoomColors),
                              side % 2 == 0};
        wall.Build(piece);
        piece.ShadeGround(kUp * 0.02f, {plan.x, kWallThickness}, 1);
    }
    AddJoists(piece, size);
    // The places are shares of the ruin's size: one heap lies inside, the other at the low corner
    // toward +x and +z.
    for (const Vec3& heap : {Vec3{-0.27f, 0, -0.2f}, Vec3{0.42f, 0, 0.36f}}) {
        const auto here = piece.Moved(heap * size);
        Rubble(piece, {.size = size * Vec3{0.45f, 0.16f, 0.5f}});
    }
    // Radii of 0.75 of the size reach past the walls, which stand at 0.5, so debris also lies
    // outside.
    AddDebris(piece, Vec2{size.x, size.z} * 0.75f, 45);
}

}  // namespace bw::Scenery
