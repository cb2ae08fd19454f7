/*
 * Draws the sounds of things being struck and blown up. Small impacts are written out one by one,
 * while the large blasts share AddBlast and then add debris or ringing wreckage on top.
 * ImpactRecipe chooses by surface and serves for numbered takes; BlastSounds lists single sounds.
 * AddBlast and AddWreckage measure themselves against mix.length(), so the length in a recipe
 * shapes the sound as well as ending it.
 */
#include "content/sound/recipes.h"

namespace bw::synth {
namespace {

/// Bits that fly off and patter down.
void AddDebris(Mix& mix, float time, float level, float hertz, float seconds) {
    // The crackle is dense at first, drops to 150 within the first 30% of the time and trails off
    // to 20. For 0.35 seconds the bend comes at 0.105.
    const Contour thinning{{0, 900}, {seconds * 0.3f, 150}, {seconds, 20}};
    mix.Add(time, level,
            mix.Crackle(seconds, thinning)
                .BandPass(hertz, 1.5f)
                .LowPass(hertz * 2.5f)
                .Swell(0.01f, seconds * 0.9f));
}

void DirtImpact(Mix& mix) {
    mix.Thump(0, 0.8f, mix.rng.Float(85, 115), 0.12f);
    mix.Burst(0, 1, mix.rng.Float(500, 800), 0.14f, 0.7f);
    AddDebris(mix, 0.03f, 0.3f, 2200, 0.35f);
}

void StoneImpact(Mix& mix) {
    mix.Burst(0, 1, mix.rng.Float(2200, 3200), 0.07f);
    mix.Burst(0, 0.6f, 700, 0.08f, 2);
    AddDebris(mix, 0.02f, 0.35f, 3600, 0.3f);
    const float whine = mix.rng.Float(2600, 4200);
    // So narrow a band turns noise into a whistle. A whine of 3000 slides down to 1350 over 0.4
    // seconds, like a ricochet going away.
    mix.Add(0.01f, 0.2f, mix.Noise(0.55f).BandPass({{0, whine}, {0.4f, whine * 0.45f}}, 40).Decay(0.03f));
}

void WoodImpact(Mix& mix) {
    mix.Add(0, 0.9f, Ring(0.13f, mix.rng.Float(210, 300), {1, 1.9f, 3.1f, 4.6f}));
    mix.Burst(0, 1, 1300, 0.06f);
    AddDebris(mix, 0.01f, 0.35f, 2600, 0.15f);
}

void MetalImpact(Mix& mix) {
    mix.Burst(0, 1, 3800, 0.04f);
    // Overtones that are not whole multiples of the base pitch make the ring sound like metal, not
    // like a musical note.
    mix.Add(0, 0.8f, Ring(0.5f, mix.rng.Float(620, 1000), {1, 1.59f, 2.76f, 4.07f, 5.4f, 6.9f}));
}

void GlassImpact(Mix& mix) {
    mix.Burst(0, 1, 5000, 0.12f, 0.6f);
    for (int shard = 0; shard < 14; ++shard) {
        const float time = mix.rng.Float(0, 0.38f);
        // Later shards are quieter. The level stays positive because `time` ends at 0.38, below
        // 0.45, and a ring of 0.14 seconds still finishes inside the 0.55 of the recipe.
        mix.Add(time, 0.45f - time, Ring(0.14f, mix.rng.Float(2800, 6500), {1, 1.73f}));
    }
}

void WaterImpact(Mix& mix) {
    mix.Add(0, 1, mix.Noise(0.45f).BandPass({{0, 1100}, {0.3f, 3200}}).Decay(0.012f));
    for (int bubble = 0; bubble < 6; ++bubble) {
        const float time = mix.rng.Float(0.02f, 0.28f), hertz = mix.rng.Float(400, 1100);
        // Each bubble chirps upwards, say from 500 to 950, and late ones are fainter: 0.4 - 0.28
        // leaves 0.12 for the last possible one.
        mix.Add(time, 0.4f - time,
                Tone(Wave::Sine, 0.09f, {{0, hertz}, {0.09f, hertz * 1.9f}}).Decay(0.003f));
    }
}

void FleshImpact(Mix& mix) {
    mix.Thump(0, 1, mix.rng.Float(75, 100), 0.15f);
    mix.Burst(0, 0.7f, 1500, 0.04f);
    mix.Add(0.01f, 0.5f,
            mix.Noise(0.2f).BandPass({{0, 1100}, {0.12f, 350}}, 3).Waver(90, 0.8f, mix.rng).Decay());
}

/// A boom that sinks to `hertz` and rolls away over the whole sound.
void AddBlast(Mix& mix, float hertz, float crack) {
    // The thump, the roar and the rumble all stretch with this. For a sound of 2 seconds they get
    // 0.7, 1.2 and 3 seconds.
    const float length = mix.length();
    mix.Burst(0, crack, 2200, 0.12f, 0.5f);
    mix.Thump(0, 0.9f, hertz, length * 0.35f);
    mix.Add(0, 1.3f,
            mix.Noise(length * 0.6f).LowPass({{0, 4000}, {0.12f, 900}, {length * 0.5f, 200}}).Decay(0.003f));
    mix.Drive(3);
    mix.Echo(0.23f, 0.18f);
    // The rumble goes in after Drive and Echo have been called, and callers add their debris later
    // still. Its noise is half as long again as the sound, so it cannot run out before the end.
    mix.Add(
        0.04f, 0.55f,
        mix.Noise(length * 1.5f).LowPass({{0, 520}, {length, 110}}).Waver(11, 0.7f, mix.rng).Decay(0.12f));
}

void AddWreckage(Mix& mix, int pieces, float level) {
    for (int piece = 0; piece < pieces; ++piece) {
        // `late` is a share of the sound's length, not seconds, and it also lowers the level. At
        // 0.5 in a sound of 3.4 seconds a piece lands at 1.7 with 0.2 of `level`. Keep its upper
        // bound below 0.7, or levels turn negative.
        const float late = mix.rng.Float(0.04f, 0.6f);
        mix.Add(late * mix.length(), level * (0.7f - late),
                Ring(0.5f, mix.rng.Float(180, 900), {1, 1.59f, 2.76f, 4.07f}));
    }
}

void CannonShot(Mix& mix) {
    AddBlast(mix, 46, 1.6f);
    mix.Clack(0.55f, 0.15f, 520);
}

void Explosion(Mix& mix) {
    AddBlast(mix, 38, 0.7f);
    AddDebris(mix, 0.3f, 0.16f, 1700, 1.9f);
}

void TankExplosion(Mix& mix) {
    AddBlast(mix, 33, 0.9f);
    // A second, smaller blast: the thump and the burst share the time 0.42 so that they are heard
    // as one.
    mix.Thump(0.42f, 0.5f, 44, 0.7f);
    mix.Burst(0.42f, 0.45f, 600, 0.6f, 0.6f);
    AddWreckage(mix, 9, 0.35f);
}

void RocketBlast(Mix& mix) {
    AddBlast(mix, 52, 1.1f);
    AddDebris(mix, 0.15f, 0.2f, 2400, 1.3f);
}

void DestroyMachine(Mix& mix) {
    AddBlast(mix, 64, 0.8f);
    AddWreckage(mix, 7, 0.6f);
    mix.Add(0.1f, 0.2f, mix.Crackle(0.9f, 400).HighPass(3000).Throb(17).Swell(0.05f, 0.6f));
}

void DestroyCrates(Mix& mix) {
    AddBlast(mix, 76, 0.6f);
    AddDebris(mix, 0.02f, 0.6f, 1200, 0.9f);
    for (int plank = 0; plank < 8; ++plank) {
        const float time = mix.rng.Float(0.1f, 0.9f);
        mix.Add(time, 0.5f * (1 - time), Ring(0.12f, mix.rng.Float(190, 420), {1, 1.9f, 3.1f}));
    }
}

void BulletHit(Mix& mix) {
    // Reuses the flesh impact as the attack; the deep thump and the reverb then fill the longer
    // 0.9 seconds of this recipe.
    FleshImpact(mix);
    mix.Thump(0, 1, 48, 0.7f);
    mix.Reverb(0.8f, 0.4f);
}

void HeadShot(Mix& mix) {
    FleshImpact(mix);
    mix.Add(0, 0.9f, Ring(0.55f, 1480, {1, 1.5f, 2.24f, 3.1f}));
}

void RocketFlight(Mix& mix) {
    // Steady layers of a loop go in through Bed and are made bedSeconds() long, not length() long.
    mix.Bed(1, mix.Noise(mix.bedSeconds()).LowPass(600).Waver(40, 0.5f, mix.rng));
    mix.Bed(0.5f, mix.Noise(mix.bedSeconds()).BandPass(2400, 2));
}

void BulletFlight(Mix& mix) {
    const float length = mix.length();
    mix.Thump(0, 1, 50, 0.9f);
    mix.Burst(0, 0.8f, 600, 0.7f, 0.6f);
    // Filter and throb slow down together over the whole length, from 1500 to 500 and from 22 to
    // 11, so the flight seems to wind down.
    mix.Add(0, 0.6f,
            mix.Noise(length)
                .BandPass({{0, 1500}, {length, 500}}, 6)
                .Throb({{0, 22}, {length, 11}}, 0.6f)
                .Swell(0.3f, 1));
}

}  // namespace

Recipe ImpactRecipe(Sounds::Surface surface) {
    using enum Sounds::Surface;
    switch (surface) {
        case Dirt: return {"DirtImpact", 0.4f, 0.45f, DirtImpact};
        case Stone: return {"StoneImpact", 0.45f, 0.5f, StoneImpact};
        case Wood: return {"WoodImpact", 0.22f, 0.5f, WoodImpact};
        case Metal: return {"MetalImpact", 0.5f, 0.5f, MetalImpact};
        case Glass: return {"GlassImpact", 0.55f, 0.45f, GlassImpact};
        case Water: return {"WaterImpact", 0.45f, 0.4f, WaterImpact};
        // Flesh has no case of its own and lands here, as would a surface added to the enum
        // without a case.
        default: return {"FleshImpact", 0.22f, 0.55f, FleshImpact};
    }
}

Topic BlastSounds() {
    return {
        {Sfx::CannonShot, {"CannonShot", 2, 0.9f, CannonShot}},
        {Sfx::Explosion, {"Explosion", 2.8f, 0.9f, Explosion}},
        {Sfx::TankExplosion, {"TankExplosion", 3.4f, 0.9f, TankExplosion}},
        {Sfx::RocketBlast, {"RocketBlast", 2, 0.8f, RocketBlast}},
        {Sfx::DestroyMachine, {"DestroyMachine", 1.7f, 0.7f, DestroyMachine}},
        {Sfx::DestroyCrates, {"DestroyCrates", 1.3f, 0.7f, DestroyCrates}},
        {Sfx::BulletHit, {"BulletHit", 0.9f, 0.8f, BulletHit}},
        {Sfx::HeadShot, {"HeadShot", 0.55f, 0.5f, HeadShot}},
        {Sfx::RocketFlight, {"RocketFlight", 1.5f, 0.5f, RocketFlight, Plays::Looped}},
        {Sfx::BulletFlight, {"BulletFlight", 3.5f, 0.7f, BulletFlight}},
    };
}

}  // namespace bw::synth
