/*
 * Draws a lorry, whole or burnt out, a scorched patch of ground, and the smoke that rises from a
 * fire. Both lorries share the cab and the wheels, given in metres with x across and +z ahead. The
 * whole one is drawn at those measures and takes its paint and load from the variant. The wreck
 * swaps in a burnt bed, stretches everything to the size asked for, and recolours the vertices
 * afterwards. Smoke is no part of a piece: it is a live emitter on a child object.
 */
#include "content/kit/particle_textures.h"
#include "content/scenery/kinds/shapes.h"
#include "engine/core/noise.h"
#include "engine/render/particle_emitter.h"

namespace bw::Scenery {
namespace {

/// The lorry is drawn at this size, and stretched to the one asked for.
const Vec3 kLorrySize{2.2f, 2.3f, 5.6f};
constexpr Color kArmyGrey = Color::Hex(0x5f675f);

// The pose rolls the lathe's axis from y onto x, so the wheel stands upright and turns about the
// axle. The hub bulges at one end of the outline only, so callers draw wheels inside Mirrored to
// make both sides match. Without a tyre the radius falls from 0.47 to the rim's 0.28.
void AddWheel(PieceBuilder& piece, Vec3 hub, bool tyre) {
    const auto here = piece.At(hub, {0, 0, 90});
    if (tyre)
        piece.Use(Pattern::Plain, Palette::kRubber.Shaded(1.2f))
            .Lathe({{0.28f, -0.13f},
                    {0.42f, -0.13f},
                    {0.47f, -0.06f},
                    {0.47f, 0.06f},
                    {0.42f, 0.13f},
                    {0.28f, 0.13f}},
                   12);
    piece.Use(Pattern::Metal, Palette::kRust.Shaded(0.8f))
        .Lathe({{0.08f, -0.19f}, {0.12f, -0.14f}, {0.28f, -0.14f}, {0.28f, 0.14f}}, 10);
}

void AddCab(PieceBuilder& piece, Color paint) {
    piece.Use(Pattern::Metal, paint);
    piece.TaperedBox({0, 0.75f, 2}, {1.15f, 1.4f}, {0, 1.5f, 1.98f}, {0.95f, 1.36f}, 0.1f);
    piece.Box({0, 1.15f, 0.7f}, {1.9f, 0.85f, 1.3f}, 0.07f);
    piece.Box({0, 2.2f, 0.62f}, {1.84f, 0.14f, 1.2f}, 0.06f);
    piece.Box({0, 1.85f, 0.1f}, {1.8f, 0.65f, 0.08f});
    for (const float x : {-0.87f, 0.0f, 0.87f})
        piece.Beam({x, 1.5f, 1.28f}, {x * 0.97f, 2.17f, 1.14f}, Vec2{0.07f}, kForward);
    piece.Mirrored([&](float) {
        // The outline is drawn in x and y, and the turn lays its x along the lorry, with -1.7
        // running back as the step. The arch is centred on z = 1.95, where the front wheels go.
        // Its underside at 1.02 clears the tyre's top at 0.47 + 0.47 = 0.94, so move the two
        // together.
        const auto wing = piece.At({0.82f, 0, 1.95f}, {0, -90, 0});
        piece.Extrude({{-1.7f, 0.58f},
                       {-0.7f, 0.58f},
                       {-0.38f, 1.02f},
                       {0.35f, 1.02f},
                       {0.68f, 0.72f},
                       {0.72f, 0.78f},
                       {0.4f, 1.1f},
                       {-0.42f, 1.1f},
                       {-0.75f, 0.65f},
                       {-1.7f, 0.65f}},
                      0.48f);
    });
    piece.Use(Pattern::Corrugated, Palette::kGunmetal.Shaded(0.8f))
        .Box({0, 1.1f, 2.69f}, {0.72f, 0.58f, 0.05f});
    piece.Use(Pattern::Metal, Palette::kGunmetal).Beam({-1, 0.62f, 2.78f}, {1, 0.5f, 2.82f}, {0.08f, 0.14f});
    piece.Mirrored([&](float) { piece.Cone({0.72f, 1.24f, 2.3f}, {0.72f, 1.24f, 2.5f}, 0.06f, 0.13f, 8); });
    piece.Use(Pattern::Plain, Palette::kSoot).Box({0, 1.58f, 0.68f}, {1.7f, 0.04f, 1.1f});
}

/// The load bed, and the bare hoops of its burnt tarpaulin.
void AddBed(PieceBuilder& piece) {
    piece.Use(Pattern::Metal, Palette::kGunmetal.Shaded(0.7f)).Box({0, 0.68f, -0.1f}, {1, 0.25f, 5.2f});
    piece.Use(Pattern::Planks, kArmyGrey.Shaded(0.8f)).Box({0, 1, -1.4f}, {2.1f, 0.12f, 2.8f});
    piece.Box({0, 1.4f, -0.04f}, {2.1f, 0.7f, 0.06f});
    piece.Use(Pattern::Cloth, kArmyGrey, Role::Body, 0.1f);
    piece.Mirrored([&](float) {
        for (const float y : {1.16f, 1.37f, 1.58f}) {
            // The lowest plank, at 1.16, stays whole. The upper ones get a random length, drawn
            // anew for each side, and since they all start at z = 0 it is the rear end that is
            // gone.
            const float length = y > 1.2f ? piece.rng.Float(1.2f, 2.8f) : 2.8f;
            piece.Box({1.04f, y, -length / 2}, {0.05f, 0.18f, length});
        }
    });
    piece.Use(Pattern::Plain, Palette::kRust.Shaded(0.6f));
    for (const float z : {-0.2f, -1.4f, -2.6f}) {
        // Only the hoop at -2.6 sags. Its crown drops from 2.55 to 2.1 on one side and 1.875 on
        // the other, which is also pushed back to z = -3.05.
        const float bend = z < -2 ? 0.45f : 0;
        piece.Tube({{-1.08f, 1, z},
                    {-1.06f, 2.2f, z},
                    {-0.7f, 2.55f - bend, z},
                    {0.7f, 2.55f - bend * 1.5f, z - bend},
                    {1.06f, 2.2f - bend, z},
                    {1.08f, 1, z}},
                   0.028f, 4);
    }
}

}  // namespace

void Lorry(PieceBuilder& piece, const SceneryForm& form) {
    // Paint goes by the variant's parity and the cover by its pair: 0 is grey and covered, 1 olive
    // and covered, 2 grey and open, 3 olive and open.
    const Color paint = form.variant % 2 == 0 ? kArmyGrey : Palette::kOlive;
    const bool covered = form.variant % 4 < 2;
    AddCab(piece, paint);
    piece.Use(Pattern::Plain, Palette::kGlass)
        .TaperedBox({0, 1.58f, 0.68f}, {1.72f, 1.12f}, {0, 2.14f, 0.62f}, {1.66f, 1});
    piece.Use(Pattern::Metal, Palette::kGunmetal.Shaded(0.7f)).Box({0, 0.68f, -0.1f}, {1, 0.45f, 5.2f});
    piece.Use(Pattern::Planks, paint).Box({0, 1.3f, -1.42f}, {2.1f, 0.7f, 2.8f});
    if (covered) {
        const auto bed = piece.Moved({0, 1.65f, -1.42f});
        piece.Use(Pattern::Cloth, Lerp(paint, Palette::kCanvas, 0.45f), Role::Body, 0.06f);
        piece.Extrude({{-1.08f, 0}, {1.08f, 0}, {1.06f, 0.7f}, {0.7f, 1.05f}, {-0.7f, 1.05f}, {-1.06f, 0.7f}},
                      2.86f, 0.05f);
        piece.Collide(Substance::Wood, kUp * 0.5f, {2, 1, 2.8f});
    } else {
        piece.Use(Pattern::Planks, Palette::kTimber);
        for (const Vec3& crate : {Vec3{-0.4f, 1.9f, -0.7f}, Vec3{0.35f, 1.75f, -1.9f}})
            piece.Box(crate, {1, 0.7f, 1});
    }
    piece.Mirrored([&](float) {
        for (const float z : {1.95f, -1.6f}) AddWheel(piece, {0.86f, 0.47f, z}, true);
    });
    piece.Collide(Substance::Metal, kUp * 0.8f, {2.1f, 1.6f, 5.5f});
    piece.Collide(Substance::Metal, {0, 1.9f, 0.65f}, {1.8f, 0.7f, 1.2f});
    piece.ShadeGround({}, {1.8f, 5}, 0.8f, 0.5f);
}

void WreckedLorry(PieceBuilder& piece, const SceneryForm& form) {
    const Vec3 size = form.size;
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.8f), {}, {size.x * 1.2f, size.z * 0.75f});
    // The colliders are shares of the size asked for and are added before the leaning pose, so
    // they stay clear of its tilt.
    piece.Collide(Substance::Metal, kUp * size.y * 0.33f, size * Vec3{0.95f, 0.66f, 0.98f});
    piece.Collide(Substance::Metal, size * Vec3{0, 0.8f, 0.12f}, size * Vec3{0.82f, 0.3f, 0.22f});

    // It has lost a front tyre, and leans on the rim.
    const auto leaning = piece.At(Pose{-kUp * 0.06f, FromEuler(2, 0, -3.5f), size / kLorrySize});
    // Only the cab and bed are charred. The wheels are drawn after this call and keep their own
    // colours, though they lean with the rest.
    piece.Rework(
        [&] {
            AddCab(piece, kArmyGrey);
            AddBed(piece);
        },
        [&](Vertex& vertex) {
            const float burn = SmoothNoise(
                Vec2{vertex.position.z, vertex.position.x + vertex.position.y} * 0.9f, form.variant);
            // Rust sets in as burn passes 0.4 and soot, laid over it, from 0.65. A burn of 0.55 is
            // halfway through the rust range, which gives 0.5 * 0.8 = 0.4 rust and no soot.
            const Color rusted =
                Lerp(vertex.color.ToColor(), Palette::kRust.Shaded(0.75f), Fraction(0.4f, 0.7f, burn) * 0.8f);
            vertex.color = Lerp(rusted, Palette::kSoot, Fraction(0.65f, 0.9f, burn) * 0.8f);
        });
    piece.Mirrored([&](float side) {
        AddWheel(piece, {0.85f, 0.47f, 1.95f}, side < 0);
        AddWheel(piece, {0.88f, 0.47f, -1.6f}, true);
    });
}

void Scorch(PieceBuilder& piece, const SceneryForm& form) {
    // Blot stretches its radii by up to 1.15, so 0.4 of the size reaches 0.46 at most and stays
    // inside the half size of 0.5.
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.85f), {}, Vec2{form.size.x, form.size.z} * 0.4f);
}

void AddSmoke(Object& root, const SceneryForm& form) {
    constexpr float kLifetime = 14;
    auto& smoke = root.AddChild("Smoke", kUp, FromEuler(-76, 0, 0)).Add<ParticleEmitter>();
    smoke.material.texture = ParticleTextures::Puff();
    smoke.material.lit = true;
    smoke.playsWhenEnabled = smoke.loops = true;
    // A head start of one whole lifetime shows a full column at once, instead of one that grows
    // from the ground.
    smoke.headStart = kLifetime;
    smoke.rate = 2.2f;
    smoke.coneAngle = 5;
    smoke.lifetime = {kLifetime};
    // Height over lifetime, give or take a tenth, so a puff covers about size.y before it is gone.
    // The last colour has no opacity, so it fades out rather than vanishing.
    smoke.speed = {form.size.y / kLifetime * 0.9f, form.size.y / kLifetime * 1.1f};
    smoke.size = {form.size.x * 0.85f, form.size.x * 1.15f};
    smoke.spin = {-9, 9};
    smoke.sizeOverLife = {0.4f, 1.2f, 1.9f, 2.5f};
    smoke.colorOverLife = {Color::Hex(0x2a2624, 0.8f), Color::Hex(0x3d3a38, 0.75f),
                           Color::Hex(0x5a5755, 0.45f), Color::Hex(0x777472, 0)};
}

}  // namespace bw::Scenery
