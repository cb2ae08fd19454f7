/*
 * Builds the giant egg, whole and broken, in the same nest of straw. One profile shapes both:
 * WholeEgg turns all of it and lays spots along its slope, while BrokenEgg keeps the lower part
 * with a jagged rim. BuildEgg puts the collider and DinoEgg on the root and hangs the yolk and
 * shell splashes on the broken version.
 */
#include "content/missions/targets/egg.h"

#include "content/effects/emitters.h"
#include "content/missions/props.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/dino_egg.h"

namespace bw {
namespace {

constexpr Color kShell = Color::Hex(0xc4c2a0);
constexpr Color kSpots = Color::Hex(0x6f8a5a);
constexpr Color kYolk = Color::Hex(0x8f8a35);
constexpr Color kStraw = Color::Hex(0xb39c58);
constexpr int kSides = 12;
// Each point is a radius and a height, from the bottom up. WholeEgg picks bands by index and
// BrokenEgg takes the first three points, so a change here must keep both in step.
const std::vector<Vec2> kProfile{{0.16f, 0.12f}, {0.35f, 0.25f}, {0.45f, 0.48f}, {0.45f, 0.72f},
                                 {0.37f, 0.98f}, {0.22f, 1.2f},  {0.06f, 1.3f}};

void AddNest(PieceBuilder& piece) {
    piece.ShadeGround({}, Vec2{1}, 0.5f);
    piece.Use(Pattern::Grass, kStraw.Shaded(0.8f))
        .Lathe({{0.85f, 0}, {0.72f, 0.2f}, {0.52f, 0.24f}, {0.3f, 0.1f}}, kSides);
    piece.Use(Pattern::Plain, kStraw, Role::Detail, 0.18f);
    for (int i = 0; i < 60; ++i) {
        const auto turned = piece.At({}, {0, piece.rng.Float(0, 360), 0});
        piece.Beam({-0.25f, piece.rng.Float(0.18f, 0.3f), 0.55f},
                   {0.3f, piece.rng.Float(0.08f, 0.3f), piece.rng.Float(0.55f, 0.85f)}, Vec2{0.02f});
    }
}

void WholeEgg(PieceBuilder& piece) {
    AddNest(piece);
    piece.Use(Pattern::Plain, kShell).Soften(0.6f).Lathe(kProfile, kSides);
    piece.Use(Pattern::Plain, kSpots, Role::Detail, 0.1f);
    for (int i = 0; i < 48; ++i) {
        // The spot lies between this point and the next, so with seven points the band may be 5 at
        // most. Starting at 1 leaves out the underside in the nest.
        const int band = piece.rng.Int(1, 5);
        const Vec2 place = Lerp(kProfile[band], kProfile[band + 1], piece.rng.Float());
        const auto turned = piece.At({}, {0, piece.rng.Float(0, 360), 0});
        const float size = piece.rng.Float(0.025f, 0.06f);
        const Vec2 slope = kProfile[band + 1] - kProfile[band];
        // Faces the spot along the shell's outward normal, which is the slope turned by a right
        // angle. Between points 4 and 5 the slope is {-0.15, 0.22}, so the spot looks along {0,
        // 0.15, 0.22}, outward and up.
        const auto onShell = piece.At(Pose{{0, place.y, place.x * 0.99f}, LookAlong({0, -slope.x, slope.y})});
        piece.Extrude(Oval(Vec2{size}, 7), 0.012f);
    }
}

void BrokenEgg(PieceBuilder& piece) {
    piece.Blot(Pattern::Plain, kYolk.WithAlpha(0.85f), {0.3f, 0, 0.6f}, {1, 0.9f}, 0.8f);
    AddNest(piece);
    const auto ring = [](Vec2 point) { return Ring::Level(Oval(Vec2{point.x}, kSides), kUp * point.y); };
    Ring rim = ring(kProfile[2]);
    // Raising every other point leaves six teeth in the twelve-sided rim.
    for (size_t i = 0; i < rim.points.size(); i += 2) rim.points[i].y += piece.rng.Float(0.1f, 0.32f);
    // After the rim the last ring goes back down inside, giving the shell an inner face. The yolk,
    // wider than that ring, covers the opening at its bottom.
    piece.Use(Pattern::Plain, kShell).Loft({ring(kProfile[0]), ring(kProfile[1]), rim, ring({0.3f, 0.3f})});
    piece.Use(Pattern::Plain, kYolk).Ellipsoid(kUp * 0.33f, {0.34f, 0.08f, 0.34f});
    piece.Use(Pattern::Plain, kShell, Role::Detail, 0.1f);
    for (int i = 0; i < 10; ++i) {
        const auto turned = piece.At({}, {0, piece.rng.Float(0, 360), 0});
        const float away = piece.rng.Float(0.85f, 1.4f);
        piece.Sheet({{-0.14f, 0.03f, away}, {0.13f, 0.02f, away + 0.04f}, {0, 0.12f, away + 0.24f}});
    }
}

}  // namespace

Object& BuildEgg() {
    Object& egg = Object::Make("Egg");
    egg.SetLayer(Layer::Scenery);
    egg.SetTag(Tag::NoHitMark);
    egg.Add<CapsuleShape>(0.47f, 1.3f, kUp * 0.67f);
    egg.Add<DinoEgg>();
    Object& broken = AddWreck(egg, BrokenEgg);
    for (const Color color : {kShell, kYolk}) {
        ParticleEmitter& splash = AddChips(broken, "Splash", 22, color, 0.2f, 5);
        splash.object().SetLocalPosition(kUp * 0.8f);
        // The splashes belong to the broken egg, so they burst out when it is shown.
        splash.playsWhenEnabled = true;
    }
    AddFixedPart(egg, "Whole", WholeEgg);
    MarkAsObjective(egg, Icon::Egg, 1.9f);
    return egg;
}

}  // namespace bw
