/*
 * Builds the effects for things that meet water: a splash, ripples, a trail and two sets of
 * bubbles. All start from the general puffs and chips and then change speed, spread or gravity.
 * AddWaterEffects only fills in its own fields of WeaponEffects, and the objects belong to the
 * parent it is given.
 */
#include "content/effects/water_effects.h"

#include "content/effects/emitters.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

const Color kSpray = Color::Hex(0xe4eef0, 0.7f);
const Color kFoam = Color::Hex(0xdfeaec, 0.4f);
const Color kBubble = Color::Hex(0xe8f4f8, 0.55f);

/// Sends its particles up out of the surface.
ParticleEmitter& Upward(ParticleEmitter& emitter) {
    emitter.object().SetLocalEuler({-90, 0, 0});
    return emitter;
}

Object& BuildSplash(Object& parent) {
    Object& splash = parent.AddChild("Water Splash");
    ParticleEmitter& drops = Upward(AddChips(splash, "Drops", 22, Color::Hex(0xd4e6ec), 0.07f, 4.5f));
    drops.coneAngle = 30;
    drops.radius = 0.25f;
    ParticleEmitter& spray = Upward(AddPuffs(splash, "Spray", 7, kSpray, 0.8f, 0.9f));
    spray.radius = 0.3f;
    // Slower than the 0.96 to 2.4 that AddPuffs derives from a size of 0.8, which keeps the spray
    // low.
    spray.speed = {0.8f, 2};
    return splash;
}

ParticleEmitter& AddRipples(Object& parent) {
    ParticleEmitter& ripples = Upward(AddPuffs(parent, "Ripples", 2, kFoam, 1.1f, 1.4f));
    // Ripples hardly move; they seem to spread because each one grows from 0.3 to 1.6 times its
    // size.
    ripples.speed = {0, 0.05f};
    ripples.sizeOverLife = {0.3f, 1, 1.6f};
    return ripples;
}

ParticleEmitter& AddTrail(Object& parent) {
    ParticleEmitter& trail = Upward(AddPuffs(parent, "Splash Trail", 3, kSpray, 0.5f, 0.7f));
    trail.radius = 0.3f;
    trail.speed = {0.3f, 0.9f};
    // Pulls the trail back down, where puffs would otherwise just slow to a halt.
    trail.gravity = 2;
    return trail;
}

ParticleEmitter& AddBubbles(Object& parent, std::string name) {
    ParticleEmitter& bubbles = AddPuffs(parent, std::move(name), 2, kBubble, 0.05f, 1.6f);
    bubbles.shape = ParticleEmitter::Shape::Sphere;
    bubbles.radius = 0.6f;
    bubbles.speed = {0.05f, 0.2f};
    // Negative, so bubbles rise. Clearing the curve below drops the swelling that AddPuffs gives
    // to clouds.
    bubbles.gravity = -1.2f;
    bubbles.sizeOverLife = {};
    return bubbles;
}

}  // namespace

void AddWaterEffects(WeaponEffects& effects, Object& parent) {
    effects.waterSplash = BuildSplash(parent);
    effects.rippleEffect = AddRipples(parent);
    effects.splashTrail = AddTrail(parent);
    effects.bubblesEffect = AddBubbles(parent, "Bubbles");
    effects.bubbleParticles = AddBubbles(parent, "Trail Bubbles");  // Along a shot under water.
}

}  // namespace bw
