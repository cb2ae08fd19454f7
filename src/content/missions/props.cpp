/*
 * Makes the child objects that mission props consist of: meshes from shape functions, fires and
 * objective markers. AddFixedPart and AddMovingPart keep what a shape function builds and hand the
 * same result to later parts, so props of one kind share their geometry. A wreck comes back
 * hidden, but a fire comes back active, for its caller to hide until it is wanted.
 */
#include "content/missions/props.h"

#include <map>

#include "content/effects/emitters.h"
#include "content/interface/hud_widgets.h"
#include "content/kit/mesh_cache.h"
#include "content/kit/particle_textures.h"
#include "engine/core/noise.h"
#include "engine/render/light.h"
#include "engine/render/model.h"

namespace bw {
namespace {

constexpr float kMapMarkerSize = 20;

// Common ground of smoke and flames: both loop, and both rise because the child's forward is laid
// along kUp. Rate times lifetime bounds the live particles, so 34 a second for up to 0.8 seconds
// makes about 27 flames.
ParticleEmitter& AddPlume(Object& fire, std::string name, float rate, float seconds, float size) {
    auto& plume = fire.AddChild(std::move(name), {}, LookAlong(kUp, kForward)).Add<ParticleEmitter>();
    plume.material.texture = ParticleTextures::Puff();
    plume.playsWhenEnabled = plume.loops = true;
    plume.rate = rate;
    plume.coneAngle = 8;
    plume.radius = size * 0.4f;
    plume.lifetime = {seconds * 0.7f, seconds};
    plume.size = {size * 0.45f, size * 0.7f};
    plume.spin = {-40, 40};
    return plume;
}

}  // namespace

Object& AddFixedPart(Object& parent, std::string name, void (*shape)(PieceBuilder&)) {
    // Keyed by the function's address and kept for the whole run. The first result serves later
    // parents too, so a shape must not depend on anything that changes between calls.
    static std::map<decltype(shape), std::shared_ptr<const Piece>> pieces;
    std::shared_ptr<const Piece>& piece = pieces[shape];
    if (!piece) {
        PieceBuilder builder(1);
        shape(builder);
        piece = std::make_shared<const Piece>(builder.FinishPiece());
    }
    Object& part = parent.AddChild(std::move(name));
    Furnish(part, piece);
    return part;
}

Object& AddMovingPart(Object& parent, std::string name, void (*shape)(MeshBuilder&), Vec3 position) {
    static MeshCache<decltype(shape)> cache;
    Object& part = parent.AddChild(std::move(name), position);
    part.Add<Model>(cache.Get(shape, [shape] {
        MeshBuilder mesh;
        shape(mesh);
        return mesh.Finish();
    }));
    return part;
}

Object& AddWreck(Object& parent, void (*shape)(PieceBuilder&)) {
    Object& wreck = AddFixedPart(parent, "Wreck", shape);
    wreck.SetActive(false);
    return wreck;
}

void Charred(PieceBuilder& piece, const std::function<void()>& build) {
    piece.Rework(build, [](Vertex& vertex) {
        const Vec3 place = vertex.position;
        // The burn depends on position alone, so vertices that share a place get the same burn. A
        // Fraction of 0.5 makes the share of soot 0.55 + 0.21 = 0.76.
        const float burn = SmoothNoise(Vec2{place.z + place.y, place.x - place.y} * 1.1f, 3);
        const Color rusted = Lerp(vertex.color.ToColor(), Palette::kRust.Shaded(0.7f), 0.55f);
        vertex.color = Lerp(rusted, Palette::kSoot, 0.55f + 0.42f * Fraction(0.3f, 0.7f, burn));
    });
}

void ScatterDebris(PieceBuilder& piece, Color color, Vec2 reach, int count) {
    Rng& rng = piece.rng;
    piece.Use(Pattern::Plain, color, Role::Detail, 0.2f);
    for (int i = 0; i < count; ++i) {
        // The reach counts from the middle: 2.8 spreads pieces from -2.8 to 2.8.
        const auto flung = piece.At({rng.Float(-reach.x, reach.x), 0.06f, rng.Float(-reach.y, reach.y)},
                                    {rng.Float(-9, 9), rng.Float(0, 180), rng.Float(-14, 14)});
        piece.Box({}, {rng.Float(0.12f, 0.35f), 0.04f, rng.Float(0.3f, 0.9f)});
    }
}

Object& AddFire(Object& parent, Vec3 position, float size) {
    Object& fire = parent.AddChild("Fire", position);
    ParticleEmitter& smoke = AddPlume(fire, "Smoke", 5, 5, size * 1.3f);
    smoke.material.lit = true;
    smoke.speed = {1.6f, 2.4f};
    smoke.sizeOverLife = {0.6f, 1.4f, 2.1f, 2.8f};
    smoke.colorOverLife = {Color::Hex(0x2a2624, 0), Color::Hex(0x2a2624, 0.75f), Color::Hex(0x45413e, 0.5f),
                           Color::Hex(0x5a5755, 0.25f), Color::Hex(0x777472, 0)};

    ParticleEmitter& flames = AddPlume(fire, "Flames", 34, 0.8f, size);
    flames.speed = {size * 0.7f, size * 1.4f};
    flames.sizeOverLife = {0.7f, 1, 0.7f, 0.25f};
    flames.colorOverLife = {Color::Hex(0xffe9a0, 0.4f), Color::Hex(0xffb636, 0.95f),
                            Color::Hex(0xf0681c, 0.85f), Color::Hex(0x8a2a12, 0)};
    fire.AddChild("Glow", kUp * size * 0.6f).Add<Light>().range = size * 4;

    // Burst and debris start when the fire is shown, so hiding and showing it again sets them off
    // anew.
    AddFlash(fire, "Burst", 5, size * 3, 0.25f).playsWhenEnabled = true;
    AddChips(fire, "Debris", 24, Palette::kSoot, 0.25f, 11).playsWhenEnabled = true;
    return fire;
}

void MarkAsObjective(Object& object, Icon icon, float height) {
    Widgets::MarkOnMap(object, icon, Theme::kGold, kMapMarkerSize);
    Widgets::MarkOnRadar(object, icon, Theme::kGold).height = height;
}

}  // namespace bw
