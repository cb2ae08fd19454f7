/*
 * Builds the ground of a scene, the land around it out to the horizon, and the small things that
 * lie or grow on the ground. The public functions add meshes, blots and colliders to a
 * PieceBuilder, in coordinates centred on the piece with the ground's surface at y = 0. Landscape
 * gives the shape of the surrounding land; AddFields and AddTreeLines both ask it, so the trees
 * stand on the fields. Scatter is drawn from piece.rng, so adding or reordering draws changes what
 * comes after them in the same piece.
 */
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"

namespace bw::Scenery {
namespace {

constexpr Color kLushGrass = Color::Hex(0x5c7340);
constexpr Color kDryGrass = Color::Hex(0x8e8c55);
constexpr std::array kFieldColors{Palette::kGrass,      kLushGrass,           kDryGrass,
                                  Color::Hex(0xa5965c), Color::Hex(0x687c45), Color::Hex(0x7d6c4c)};

/// From the edge of the ground to the far side of the hills.
constexpr float kHorizonDepth = 330;
constexpr float kSeaBed = -6;

// Ground calls the colour functions with a place measured from its middle. Each noise here has its
// own patch size and seed, so dry and bare patches do not coincide. Bare earth sets in at a noise
// of 0.68 and is mixed in by up to 65 percent at 0.9.
Color MeadowColor(Vec2 place) {
    const Color green = Lerp(kLushGrass, Palette::kGrass, SmoothNoise(place / 5.0f, 1) * 1.4f);
    const Color dried = Lerp(green, kDryGrass, Fraction(0.45f, 0.9f, SmoothNoise(place / 13.0f, 2)));
    return Lerp(dried, Palette::kEarth, 0.65f * Fraction(0.68f, 0.9f, SmoothNoise(place / 4.1f, 3)));
}

Color EarthColor(Vec2 place) {
    const Color earth = Lerp(Palette::kEarth, Palette::kSand, 0.5f * SmoothNoise(place / 7.0f, 1));
    return Lerp(earth, kLushGrass, 0.6f * Fraction(0.6f, 0.9f, SmoothNoise(place / 9.0f, 2)));
}

Color YardColor(Vec2 place) {
    return Lerp(Palette::kConcrete, Palette::kEarth, 0.5f * SmoothNoise(place / 9.0f, 1))
        .Shaded(0.8f + 0.2f * SmoothNoise(place / 4.0f, 2));
}

Color CinderColor(Vec2 place) {
    const Color cinders = Lerp(Color::Hex(0x625d57), Color::Hex(0x857864), SmoothNoise(place / 8.0f, 1));
    return Lerp(cinders, kLushGrass, 0.6f * Fraction(0.62f, 0.9f, SmoothNoise(place / 7.0f, 2)));
}

Color SettColor(Vec2 place) {
    return YardColor(place).Shaded(0.95f);
}

/// The land around the ground, by compass bearing and by the share of the way out.
class Landscape {
public:
    Landscape(const SceneryForm& form, bool coastal)
        : size_(form.size), seed_(form.variant), coastal_(coastal) {}

    // The bearing is in degrees, and outward runs from 0 at the ground to 1 at the horizon. The
    // result depends on nothing but these and the form, so cells that ask for the same corner get
    // the same point and the mesh has no cracks.
    Vec3 At(float bearing, float outward) const {
        const Vec3 heading = FromEuler(0, bearing, 0) * kForward;
        // It begins just under the ground's rectangle, and grows round.
        const float toEdge = 0.49f / std::max(std::abs(heading.x) / size_.x, std::abs(heading.z) / size_.z);
        // For a ground of 100 by 60 and a heading along z, toEdge is 0.49 * 60 = 29.4, just inside
        // the edge at 30. The far end is half the diagonal plus the horizon depth, 58.3 + 330 =
        // 388.3, whatever the heading.
        Vec3 point = heading * Lerp(toEdge, Length(Flat(size_)) / 2 + kHorizonDepth, outward);
        const Vec2 plan{point.x, point.z};
        const float hills =
            0.75f * SmoothNoise(plan / 170.0f, seed_) + 0.25f * SmoothNoise(plan / 60.0f, seed_ + 1);
        // The noise weights add up to 1, so 1.5 * size_.y is the scale of the hills. The 0.1 taken
        // off keeps the land below the ground where the two overlap.
        point.y = size_.y * 1.5f * hills * Smooth(Fraction(0.08f, 0.9f, outward)) - 0.1f;
        if (coastal_) {
            // A headland reaches out on either side of the bay.
            const float shore = -0.9f * std::max(0.0f, std::abs(point.x) - size_.x * 0.7f);
            // The sea lies towards negative z. Land starts to sink 1 unit past the shore and
            // reaches the sea bed at 14 units near the ground but at 74 by the horizon. With
            // size_.x at 100, shore is 0 up to x = 70 and -90 at x = 170.
            point.y = Lerp(point.y, kSeaBed, Fraction(-1, -14 - 60 * outward, point.z - shore));
        }
        return point;
    }

private:
    Vec3 size_;
    std::uint32_t seed_;
    bool coastal_;
};

void AddFields(PieceBuilder& piece, const Landscape& land) {
    constexpr int kSectors = 64;
    constexpr float kStep = 360.0f / kSectors;
    constexpr std::array kRings{0.0f, 0.07f, 0.15f, 0.24f, 0.34f, 0.45f, 0.57f, 0.7f, 0.85f, 1.0f};
    piece.Use(Pattern::Grass, kWhite, Role::Floor);
    for (int ring = 0; ring + 1 < std::ssize(kRings); ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            // Integer division makes fields three sectors wide and two bands deep: bands 1 and 2
            // share a row, 3 and 4 the next. Within a row the outer band is shifted by one sector,
            // so the borders are stepped.
            const float crop = ring == 0 ? 0 : CellNoise({(sector + ring / 2) / 3, (ring + 1) / 2}, 4);
            // The 0.01 keeps the index in range: a crop of 1 gives 5.99 and so entry 5, the last
            // of six.
            piece.Paint(kFieldColors[static_cast<size_t>(crop * (kFieldColors.size() - 0.01f))]);
            const float bearing = static_cast<float>(sector) * kStep;
            const Vec3 near = land.At(bearing, kRings[ring]);
            const Vec3 far = land.At(bearing + kStep, kRings[ring + 1]);
            // Bands 0 and 1 are left open where near and far are both deeper than -3, half way
            // down to the sea bed.
            if (std::max(near.y, far.y) < kSeaBed / 2 && ring < 2) continue;
            piece.Triangle(near, land.At(bearing, kRings[ring + 1]), far);
            piece.Triangle(near, far, land.At(bearing + kStep, kRings[ring]));
        }
    }
}

void AddTreeLines(PieceBuilder& piece, const Landscape& land) {
    constexpr int kLines = 46;
    piece.Use(Pattern::Plain, kWhite, Role::Floor, 0.05f).Soften(0.5f);
    for (int line = 0; line < kLines; ++line) {
        // Every other line is close by, and hides the edge of the ground.
        float outward = line % 2 == 0 ? piece.rng.Float(0.03f, 0.14f) : piece.rng.Float(0.25f, 0.85f);
        // Each line starts at random inside its own slot of 360 / 46, about 7.8 degrees, so the
        // lines go all the way round without bunching.
        float bearing = 360 * (static_cast<float>(line) + piece.rng.Float()) / kLines;
        const float drift = piece.rng.Float(-0.002f, 0.008f);
        for (int trees = piece.rng.Int(5, 11); trees > 0; --trees) {
            const Vec3 foot = land.At(bearing, outward);
            // A line ends where its next tree would stand in the sea.
            if (foot.y < -0.5f) break;
            const float radius = piece.rng.Float(3, 5.2f) * (1 + outward * 0.6f);
            const Vec3 radii =
                radius * (piece.rng.Chance(0.15f) ? Vec3{0.5f, 1.9f, 0.5f} : Vec3{1, 1.05f, 1});
            piece.Paint(Palette::kLeaf.Shaded(piece.rng.Float(0.72f, 1)));
            piece.Lump(foot + kUp * radii.y * 0.62f, radii, 0.2f, 6, 3 + (outward < 0.2f));
            // The step is 1.25 radii along the arc, less than two, so round crowns overlap. A
            // radius of 4 at a distance of 100 gives 5 / 100 radians, about 2.9 degrees.
            bearing += Degrees(radius * 1.25f / Length(foot));
            outward += drift;
        }
    }
}

}  // namespace

void Ground(PieceBuilder& piece, const SceneryForm& form) {
    struct Cover {
        Pattern pattern;
        Color (*color)(Vec2 place);
        Substance substance;
    };
    constexpr Cover kCovers[] = {{Pattern::Grass, MeadowColor, Substance::Dirt},
                                 {Pattern::Dirt, EarthColor, Substance::Dirt},
                                 {Pattern::Slabs, YardColor, Substance::Stone},
                                 {Pattern::Gravel, CinderColor, Substance::Dirt},
                                 {Pattern::Cobble, SettColor, Substance::Stone}};
    const Cover& cover = Choose(kCovers, form);
    const Vec2 size{form.size.x, form.size.z};
    // Cells are 3 wide up to a longest side of 300 and then grow with it, to 6 for a side of 600.
    // This holds the grid to about 100 cells a side.
    const float cell = std::max(3.0f, std::max(size.x, size.y) / 100);
    piece.Use(cover.pattern, kWhite, Role::Floor);
    piece.Grid({Divisions(size.x, cell), Divisions(size.y, cell)}, [&](Vec2 share) {
        const Vec2 place = (share - 0.5f) * size;
        return Vertex{.position = {place.x, 0, place.y}, .color = cover.color(place)};
    });
    // Here size.y is a thickness: the box is centred half of it down, so its top is level with the
    // grid at y = 0.
    piece.Collide(cover.substance, -kUp * form.size.y / 2.0f, form.size);
}

void Horizon(PieceBuilder& piece, const SceneryForm& form) {
    const Landscape land(form, false);
    AddFields(piece, land);
    AddTreeLines(piece, land);
}

void Coast(PieceBuilder& piece, const SceneryForm& form) {
    const Landscape land(form, true);
    AddFields(piece, land);
    AddTreeLines(piece, land);
}

void Puddle(PieceBuilder& piece, const SceneryForm& form) {
    const Vec2 radii = Vec2{form.size.x, form.size.z} / 2.0f;
    // The heights of 0.008 and 0.012 keep the water above its wet edge, and both above the ground;
    // at one height they would flicker.
    piece.Blot(Pattern::Plain, Palette::kSoot.WithAlpha(0.4f), kUp * 0.008f, radii * 1.6f);
    piece.Blot(Pattern::Plain, Color::Hex(0x8599a3, 0.7f), kUp * 0.012f, radii, 0.8f);
}

void Litter(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kMostSpots = 200;
    constexpr float kAboveRoads = 0.02f;
    Rng& rng = piece.rng;
    // About one spot per 22 square units, up to 200, so beyond an area of 4400 the litter thins
    // out.
    for (int i = std::min(Divisions(form.size.x * form.size.z, 22), kMostSpots); i > 0; --i) {
        // spot holds the shift and turn until the end of the loop body, so the things below are
        // placed around their own origin.
        const auto spot = piece.At(
            {form.size.x * rng.Float(-0.5f, 0.5f), kAboveRoads, form.size.z * rng.Float(-0.5f, 0.5f)},
            {0, rng.Float(0, 360), 0});
        const Color stain = i % 2 == 0 ? Palette::kEarth : Palette::kSoot;
        piece.Blot(Pattern::Dirt, stain.WithAlpha(rng.Float(0.15f, 0.4f)), {},
                   {rng.Float(0.8f, 3), rng.Float(0.6f, 1.4f)});
        // The stain hangs on i as well, so debris and sheets lie on earth, planks and tufts on
        // soot.
        switch (i % 4) {
            case 0: AddDebris(piece, Vec2{1.2f}, 4); break;
            case 1:
                piece.Use(Pattern::Cloth, Palette::kTimber.Shaded(rng.Float(0.55f, 0.9f)), Role::Detail);
                piece.Box(kUp * 0.02f, {rng.Float(0.7f, 1.7f), 0.04f, 0.15f});
                break;
            case 2:
                piece.Use(Pattern::Plain, Palette::kLinen.Shaded(0.8f), Role::Fine);
                piece.Sheet({{0, 0.02f, 0}, {0.28f, 0.02f, 0}, {0.28f, 0.07f, 0.36f}, {0, 0.07f, 0.36f}});
                break;
            default:
                for (int tuft = 0; tuft < 3; ++tuft) AddTuft(piece, Flat(rng.InBall()) * 0.4f, 0.25f);
        }
    }
}

void DirtPatch(PieceBuilder& piece, const SceneryForm& form) {
    piece.Blot(Pattern::Dirt, Palette::kEarth.WithAlpha(0.9f), {}, Vec2{form.size.x, form.size.z} * 0.6f);
}

void AddTuft(PieceBuilder& piece, Vec3 foot, float height) {
    constexpr int kBlades = 5;
    const Color color = Lerp(kLushGrass, kDryGrass, piece.rng.Float());
    // Blades are lit like the ground they grow from, and share their vertices between both sides.
    Mesh tuft;
    for (std::uint32_t blade = 0; blade < kBlades; ++blade) {
        const Vec3 lean = FromEuler(0, piece.rng.Float(0, 360), 0) * kForward;
        const Vec3 root = foot + lean * 0.05f;
        const Vec3 side = Cross(lean, kUp) * 0.028f;
        const Vec3 tip =
            root + (kUp + lean * piece.rng.Float(0.15f, 0.7f)) * height * piece.rng.Float(0.6f, 1.1f);
        tuft.vertices.insert(tuft.vertices.end(), {{root - side, kUp, {}, color.Shaded(0.75f)},
                                                   {root + side, kUp, {}, color.Shaded(0.75f)},
                                                   {tip, kUp, {}, color.Shaded(1.25f)}});
        // Blade 2 starts at vertex 6. The second triangle names the same three vertices in
        // reverse, which shows the blade from behind.
        const std::uint32_t a = blade * 3;
        tuft.indices.insert(tuft.indices.end(), {a, a + 1, a + 2, a, a + 2, a + 1});
    }
    piece.Use(Pattern::Plain, color, Role::Fine).Append(tuft);
}

void AddWeeds(PieceBuilder& piece, Vec2 footprint) {
    for (int i = Divisions(footprint.x, 0.55f); i > 0; --i) {
        // Tufts take turns between the two edges along x, and stand just outside the footprint so
        // that a wall there does not swallow them.
        const float side = (footprint.y / 2 + piece.rng.Float(0.02f, 0.15f)) * (i % 2 == 0 ? 1.0f : -1.0f);
        AddTuft(piece, {footprint.x * piece.rng.Float(-0.5f, 0.5f), 0, side}, piece.rng.Float(0.25f, 0.5f));
    }
}

void Tufts(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kMostClumps = 600;
    for (int clump = std::min(Divisions(form.size.x * form.size.z, 3), kMostClumps); clump > 0; --clump) {
        // The zero keeps size.y out of the position, since it is the height of the blades here.
        const Vec3 middle =
            form.size * Vec3{piece.rng.Float(-0.45f, 0.45f), 0, piece.rng.Float(-0.45f, 0.45f)};
        for (int tuft = piece.rng.Int(1, 5); tuft > 0; --tuft)
            AddTuft(piece, middle + Flat(piece.rng.InBall()) * 0.5f, form.size.y);
    }
}

void Crater(PieceBuilder& piece, const SceneryForm& form) {
    constexpr int kSides = 14;
    const Vec2 radii = Vec2{form.size.x, form.size.z} / 2.0f;
    piece.Blot(Pattern::Dirt, Palette::kEarth.Shaded(0.62f).WithAlpha(0.92f), {}, radii * 1.9f);

    // The ground is not dug into: a raised lip around a dark floor reads as a hole.
    const std::pair<float, float> heightByRadius[] = {
        {1, -0.05f}, {0.78f, 0.85f}, {0.66f, 1}, {0.42f, 0.15f}, {0.02f, 0.1f}};
    std::vector<Ring> rings;
    for (const auto& [radius, height] : heightByRadius) {
        Ring& ring = rings.emplace_back(Ring::Level(Oval(radii * radius, kSides), {}));
        // The points still lie at y = 0, so the first factor moves them only sideways; the height
        // is added after it.
        for (Vec3& point : ring.points)
            point = point * piece.rng.Float(0.92f, 1.08f) +
                    kUp * form.size.y * height * piece.rng.Float(0.6f, 1.1f);
    }
    piece.Use(Pattern::Dirt, Palette::kEarth, Role::Body, 0.07f);
    piece.Rework([&] { piece.CollideWith(Substance::Dirt, [&] { piece.Loft(rings, Ends::Open); }); },
                 [&](Vertex& vertex) {
                     const float outward = Length(Vec2{vertex.position.x, vertex.position.z} / radii);
                     // The shade is 0.25 at a quarter of the radius and 0.95 at 0.8 of it;
                     // halfway, at 0.525, it is 0.6.
                     vertex.color =
                         vertex.color.ToColor().Shaded(Lerp(0.25f, 0.95f, Fraction(0.25f, 0.8f, outward)));
                 });
    AddDebris(piece, radii * 1.6f, 26);
}

}  // namespace bw::Scenery
