/*
 * Builds trees, bushes and hedges out of trunks, boughs, lumps and lofted rings, sized by the form
 * and varied by the piece's random generator. AddTrunk supplies each tree's stem, and returns its
 * leaning top for the kinds that hang something from it. Foliage is built inside the callback
 * given to AddLeaves, because the tint is applied to the vertices which that callback adds. A
 * finish set with Use holds until the next Use, so the order of helpers decides what each shape
 * looks like. Only AddTrunk and Hedge ask for collision.
 */
#include "content/scenery/kinds/shapes.h"

namespace bw::Scenery {
namespace {

constexpr Color kBark = Color::Hex(0x5a4a3a);
constexpr std::array kLeafColors{Color::Hex(0x5f7445), Color::Hex(0x6f7b48), Color::Hex(0x536a46),
                                 Color::Hex(0x8a7b47)};

/// Runs `build`, and makes what it adds darker and cooler at height `from` than at `to`.
void AddLeaves(PieceBuilder& piece, Color color, float from, float to, const std::function<void()>& build) {
    piece.Use(Pattern::Foliage, color, Role::Body, 0.06f).Soften(0.3f);
    // The tint multiplies the colour a vertex already has, so differences between clumps survive.
    // At `from` red is scaled by 0.78 and blue by 0.9, at `to` red by 1.12 and blue by 1.
    piece.Rework(build, [&](Vertex& vertex) {
        vertex.color = vertex.color.ToColor() * Lerp(Color{0.78f, 0.85f, 0.9f}, Color{1.12f, 1.08f, 1.0f},
                                                     Fraction(from, to, vertex.position.y));
    });
}

/// Returns its top.
Vec3 AddTrunk(PieceBuilder& piece, float height, float radius, Color bark) {
    const Vec3 top = kUp * height + Flat(piece.rng.InBall()) * height * 0.07f;
    // Sideways the ring follows the square of its share, so the trunk leaves the ground upright
    // and bends more towards the top: at share 0.55 it has only 30% of the lean.
    const auto ring = [&](float share, float swell) {
        return Ring::Level(Oval(Vec2{radius * swell}, 7), top * Vec3{share * share, share, share * share});
    };
    piece.Use(Pattern::Planks, bark, Role::Body, 0.08f);
    piece.Loft({ring(0, 1.6f), ring(0.1f, 1.08f), ring(0.55f, 0.88f), ring(1, 0.65f)});
    piece.Collide(Substance::Wood, kUp * height / 2.0f, {radius * 1.7f, height, radius * 1.7f});
    for (int i = 0; i < 5; ++i)
        AddTuft(piece, FromEuler(0, piece.rng.Float(0, 360), 0) * kForward * radius * 1.8f, 0.4f);
    return top;
}

void ShadeUnderCrown(PieceBuilder& piece, float width) {
    piece.ShadeGround({}, Vec2{width * 0.12f}, width * 0.55f, 0.4f);
}

void AddBough(PieceBuilder& piece, Vec3 from, Vec3 reach, float radius, int forks) {
    // Forks count down to 0, where the cone ends nearly in a point and the recursion stops; a call
    // with 2 forks makes 1 + 2 + 4 = 7 cones. A child starts at 0.6 of the radius, just inside its
    // parent's end of 0.62.
    piece.Cone(from, from + reach, radius, radius * (forks > 0 ? 0.62f : 0.15f), 4);
    for (int i = 0; forks > 0 && i < 2; ++i) {
        const Vec3 bent = Normalized(Normalized(reach) + piece.rng.Direction() * 0.75f + kUp * 0.2f);
        AddBough(piece, from + reach, bent * Length(reach) * 0.7f, radius * 0.6f, forks - 1);
    }
}

}  // namespace

void Tree(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kLowerClumps = 6, kClumps = 10;
    const Vec3 size = form.size;
    const Vec3 fork = AddTrunk(piece, size.y * 0.4f, size.y * 0.034f, kBark);
    const Vec3 heart = Flat(fork) + kUp * size.y * 0.64f;
    piece.Occlude(heart, {}, size.x * 0.22f);
    for (int i = 0; i < kClumps; ++i) {
        const bool lower = i < kLowerClumps;
        // Lower clumps stand 60 degrees apart. The upper ones i = 6, 7 and 8 come out at 0, 120
        // and 240 degrees, and i = 9 goes on top, where yaw has no effect.
        const float yaw = static_cast<float>(i) * (lower ? 60.0f : 120.0f) + piece.rng.Float(-18, 18);
        const float pitch = i == kClumps - 1 ? -90
                            : lower          ? piece.rng.Float(0, 32)
                                             : piece.rng.Float(-45, -25);
        const Vec3 center = heart + FromEuler(pitch, yaw, 0) * kForward * size * Vec3{0.29f, 0.22f, 0.29f};
        if (lower)
            piece.Use(Pattern::Planks, kBark)
                .Cone(fork - kUp * 0.5f, center, size.y * 0.016f, size.y * 0.007f, 4);
        // The tint covers the same range for each clump, so it runs once over the whole crown.
        AddLeaves(
            piece, Choose(kLeafColors, form).Shaded(piece.rng.Float(0.9f, 1.1f)), size.y * 0.4f, size.y, [&] {
                piece.Lump(center, size * Vec3{0.25f, 0.165f, 0.25f} * piece.rng.Float(0.82f, 1.12f), 0.2f);
            });
    }
    ShadeUnderCrown(piece, size.x);
}

void Poplar(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    AddTrunk(piece, size.y * 0.25f, size.y * 0.018f, kBark.Shaded(1.2f));
    AddLeaves(piece, Choose(kLeafColors, form), size.y * 0.15f, size.y, [&] {
        // Centres lie 0.14, 0.17 and 0.18 of the height apart, less than the 0.21 given to each
        // lump, so neighbours overlap.
        for (const auto& [height, width] :
             {std::pair{0.32f, 0.46f}, {0.46f, 0.5f}, {0.63f, 0.42f}, {0.81f, 0.28f}}) {
            piece.Lump(kUp * size.y * height + Flat(piece.rng.InBall()) * size.x * 0.13f,
                       size * Vec3{width, 0.21f, width}, 0.17f, 7, 5);
        }
    });
    ShadeUnderCrown(piece, size.x);
}

void Pine(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kTiers = 6;
    const Vec3 size = form.size;
    AddTrunk(piece, size.y * 0.3f, size.y * 0.022f, kBark);
    AddLeaves(piece, Color::Hex(0x43614a), 0, size.y, [&] {
        for (int tier = 0; tier < kTiers; ++tier) {
            const float share = static_cast<float>(tier) / kTiers;
            // Feet rise by about 0.12 of the height per tier and a skirt is 0.26 high, so tiers
            // overlap by more than half. The last foot is at 0.78, which puts the tip at about
            // 1.04.
            const Vec3 foot = kUp * size.y * Lerp(0.16f, 0.9f, share);
            Ring skirt = Ring::Level(Oval(Vec2{size.x, size.z} * 0.55f * (1 - share * 0.9f), 12), {},
                                     FromEuler(0, piece.rng.Float(0, 360), 0));
            // The ring is made round the origin so that scaling a point draws it towards the axis;
            // the foot is added afterwards. Drawing in every second point turns the 12 into a star
            // with six tips.
            for (size_t i = 0; i < skirt.points.size(); ++i) {
                skirt.points[i] = foot + skirt.points[i] * (i % 2 == 0 ? 1 : 0.72f) +
                                  kUp * size.y * piece.rng.Float(0, i % 2 == 0 ? 0.015f : 0.04f);
            }
            piece.Loft({skirt, {std::vector(skirt.points.size(), foot + kUp * size.y * 0.26f)}});
        }
    });
    ShadeUnderCrown(piece, size.x);
}

void DeadTree(PieceBuilder& piece, const SceneryForm& form) {
    constexpr Color kBurntBark = Color::Hex(0x40372f);
    const float radius = form.size.y * 0.04f;
    const Vec3 top = AddTrunk(piece, form.size.y * 0.5f, radius, kBurntBark);
    piece.Use(Pattern::Plain, kBurntBark, Role::Body, 0.1f);
    for (int i = 0; i < 4; ++i) {
        const Quat heading = FromEuler(-30 - 16 * static_cast<float>(i), 137 * static_cast<float>(i), 0);
        // The root lies on the straight line to the top while the trunk curves, but the two differ
        // by less than 0.22 of the lean, so the root stays inside the wood.
        AddBough(piece, top * (0.68f + 0.1f * static_cast<float>(i)),
                 heading * kForward * form.size.x * 0.36f, radius * 0.55f, 2);
    }
    piece.ShadeGround({}, Vec2{radius}, 1);
}

void Bush(PieceBuilder& piece, const SceneryForm& form) {
    AddLeaves(piece, Choose(kLeafColors, form), 0, form.size.y, [&] {
        piece.Lump(kUp * form.size.y * 0.5f, form.size * Vec3{0.36f, 0.55f, 0.36f}, 0.18f);
        for (const float yaw : {0.0f, 130.0f, 230.0f}) {
            const Vec3 center = FromEuler(0, yaw, 0) * Vec3{0, 0.28f, 0.24f} * form.size;
            piece.Lump(center, form.size * Vec3{0.28f, 0.38f, 0.28f} * piece.rng.Float(0.8f, 1.1f), 0.2f, 6,
                       4);
        }
    });
    piece.ShadeGround({}, Vec2{form.size.x, form.size.z} * 0.45f, form.size.x * 0.45f);
}

void Hedge(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    const Outline section{{-0.4f, 0}, {-0.53f, 0.42f}, {-0.47f, 0.85f}, {-0.22f, 1},
                          {0.22f, 1}, {0.47f, 0.85f},  {0.53f, 0.42f},  {0.4f, 0}};
    const int slices = std::max(3, Divisions(size.x, 0.6f));
    std::vector<Ring> rings;
    for (int slice = 0; slice <= slices; ++slice) {
        // The remainder is 0 for the first and last ring alone, so both ends are drawn in.
        const float swell = slice % slices == 0 ? 0.8f : piece.rng.Float(0.94f, 1.06f);
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : section) {
            // Points at ground level get no jitter, which keeps the hedge's foot flat on the
            // ground.
            const Vec3 jitter = piece.rng.InBall() * (point.y > 0 ? 0.11f : 0);
            ring.points.push_back(
                Vec3{Mark(size.x, slice, slices), point.y * size.y * swell, point.x * size.z * swell} +
                jitter);
        }
    }
    AddLeaves(piece, Color::Hex(0x566c45), 0, size.y, [&] { piece.Loft(rings); });
    piece.Collide(Substance::Wood, kUp * size.y / 2.0f, size);
    piece.ShadeGround({}, {size.x, size.z * 0.8f}, 0.7f);
    AddWeeds(piece, {size.x, size.z * 0.8f});
}

}  // namespace bw::Scenery
