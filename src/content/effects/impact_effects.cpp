/*
 * Builds the effects for shots that hit something, one for each kind of surface, plus the
 * explosion, the tracers and the water effects, and stores them in a new WeaponEffects with the
 * matching sounds. Everything hangs below one separate "Impacts" object and is built once. No
 * emitter here is told to play when enabled, so they wait to be played. Most surfaces share
 * BuildImpact and differ only in colours and number of bits; metal, water and the explosion have
 * builders of their own.
 */
#include "content/effects/impact_effects.h"

#include "content/effects/emitters.h"
#include "content/effects/water_effects.h"
#include "content/kit/palette.h"
#include "content/sound/sound_bank.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

/// The first emitter of an impact is sent along the surface's normal; the bits that follow scatter, because
/// they start apart and fall.
Object& BuildImpact(Object& parent, std::string name, Color dust, Color bits, int bitCount) {
    Object& impact = parent.AddChild(std::move(name));
    // The dust has to be added before the bits, since the first emitter is the one that gets
    // aimed.
    AddPuffs(impact, "Dust", 5, dust, 0.42f, 0.75f).radius = 0.06f;
    AddChips(impact, "Bits", bitCount, bits, 0.06f, 2.6f).radius = 0.12f;
    return impact;
}

Object& BuildMetalImpact(Object& parent) {
    Object& impact = parent.AddChild("Metal");
    // First in line to be aimed, which does not matter for a flash, as its particles have no
    // speed.
    AddFlash(impact, "Flash", 1, 0.4f, 0.07f);
    AddSparks(impact, "Sparks", 9, 4.5f).radius = 0.1f;
    AddPuffs(impact, "Smoke", 2, Color::Hex(0x8b8b88, 0.5f), 0.25f, 0.5f);
    return impact;
}

Object& BuildWaterImpact(Object& parent) {
    Object& impact = BuildImpact(parent, "Water", Color::Hex(0xe4eef0, 0.7f), Color::Hex(0xd4e6ec), 12);
    // Turning by -90 degrees about x points each child's forward straight up. The cone replaces
    // the sphere, which would send particles every way and make the turn useless.
    for (Object* child : impact.children()) {
        child->SetLocalEuler({-90, 0, 0});
        child->Get<ParticleEmitter>()->shape = ParticleEmitter::Shape::Cone;
    }
    return impact;
}

Object& BuildExplosion(Object& parent) {
    Object& blast = parent.AddChild("Explosion");
    ParticleEmitter& smoke = AddPuffs(blast, "Smoke", 16, Color::Hex(0x3d3a36, 0.85f), 3.6f, 3.6f);
    smoke.radius = 1.2f;
    // Without this the size of 3.6 would give speeds of 4.3 to 10.8, too fast for smoke that
    // should hang. The negative gravity lets it rise.
    smoke.speed = {2, 7};
    smoke.gravity = -5;
    // It thickens as the fire dies, and would otherwise hide that.
    smoke.colorOverLife = {kWhite.WithAlpha(0),    kWhite,
                           kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.55f),
                           kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0)};

    // Lives 0.45 to 0.75 seconds against 2.2 to 3.6 for the smoke, so the fire is gone while the
    // smoke still stands.
    ParticleEmitter& fire = AddPuffs(blast, "Fire", 16, Color::Hex(0xffa63c), 3, 0.75f);
    fire.material.lit = false;
    // Set after AddPuffs, which had made the second colour a darker shade of the first; fire needs
    // a brighter one.
    fire.otherColor = Color::Hex(0xffe08a);
    fire.colorOverLife = {kWhite, Color::Hex(0xff8a50, 0.95f), Color::Hex(0x401810, 0)};
    fire.speed = {2, 9};
    fire.gravity = -7;

    // The light hangs on the flash, not the fire, so it goes out once the flash's particles have
    // died after 0.2 seconds.
    AddGlow(AddFlash(blast, "Flash", 2, 11, 0.2f), 22, 2.5f);
    AddSparks(blast, "Sparks", 30, 22).size = {0.08f, 0.16f};
    AddChips(blast, "Debris", 26, Palette::kSoot, 0.32f, 15);
    return blast;
}

void AddSounds(WeaponEffects& effects) {
    using enum Sounds::Surface;
    // Blows share the sounds of shots. Water and glass, further down, are given sounds for shots
    // only.
    effects.defaultImpactSounds = effects.defaultImpactSoundsMelee = Sounds::Impacts(Dirt);
    effects.metalImpactSounds = effects.metalImpactSoundsMelee = Sounds::Impacts(Metal);
    effects.woodImpactSounds = effects.woodImpactSoundsMelee = Sounds::Impacts(Wood);
    effects.fleshImpactSounds = effects.fleshImpactSoundsMelee = Sounds::Impacts(Flesh);
    effects.stoneImpactSounds = effects.stoneImpactSoundsMelee = Sounds::Impacts(Stone);
    effects.waterImpactSounds = Sounds::Impacts(Water);
    effects.glassImpactSounds = Sounds::Impacts(Glass);
}

}  // namespace

WeaponEffects& AddWeaponEffects(Object& owner) {
    using namespace Palette;
    // Apart from the owner, which may ride with the player and would drag the particles' origin along.
    Object& parent = Object::Make("Impacts");
    auto& effects = owner.Add<WeaponEffects>();
    effects.dirtImpact = BuildImpact(parent, "Dirt", kSand.WithAlpha(0.8f), kEarth, 9);
    effects.stoneImpact = BuildImpact(parent, "Stone", kPlaster.WithAlpha(0.75f), kStone, 7);
    effects.woodImpact = BuildImpact(parent, "Wood", kCanvas.WithAlpha(0.55f), kTimber.Shaded(1.3f), 8);
    effects.glassImpact = BuildImpact(parent, "Glass", kLinen.WithAlpha(0.3f), Color::Hex(0xcfe6ee), 12);
    effects.fleshImpact = BuildImpact(parent, "Flesh", Color::Hex(0x9c1f18, 0.85f), Color::Hex(0x7a1410), 7);
    effects.metalImpact = BuildMetalImpact(parent);
    effects.waterImpact = BuildWaterImpact(parent);
    effects.explosion = BuildExplosion(parent);
    // Shots by others and by the player get an emitter each, built alike, so that either can be
    // changed or played without the other.
    effects.npcTracerParticles = AddTracer(parent, "Tracers");
    effects.playerTracerParticles = AddTracer(parent, "OwnTracers");
    // Adds to the same WeaponEffects and the same parent, but leaves waterImpact, set above,
    // alone.
    AddWaterEffects(effects, parent);
    AddSounds(effects);
    return effects;
}

}  // namespace bw
