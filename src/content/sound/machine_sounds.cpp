/*
 * Voices engines, vehicles, alarms and mechanisms. The looped ones lay continuous tones and noise
 * as beds of bedSeconds() and scatter separate clacks over mix.length(), while the others place
 * each event at a fixed second. AddEngine is the common base of the tank and the car, which differ
 * in firing rate and brightness. MachineSounds hands everything over as recipes whose lengths the
 * timings here rely on.
 */
#include "content/sound/recipes.h"

namespace bw::synth {
namespace {

/// An engine that fires `hertz` times a second; `bright` is how far up its exhaust reaches.
void AddEngine(Mix& mix, float hertz, float bright) {
    const float seconds = mix.bedSeconds();
    // The throbs are fractions of the firing rate, which gives the engine its uneven beat. At 52
    // this one runs at 13 a second and the last at 26. In loops of 2 seconds the three rates used,
    // 28, 52 and 76, all give whole numbers of throbs.
    mix.Bed(1, Tone(Wave::Saw, seconds, hertz).LowPass(bright, 1.6f).Throb(hertz / 4, 0.45f).Drive(2));
    mix.Bed(0.45f, Tone(Wave::Sine, seconds, hertz * 2));
    mix.Bed(0.8f, mix.Noise(seconds).LowPass(bright * 1.8f).Throb(hertz));
    mix.Bed(0.12f, mix.Noise(seconds).BandPass(2300, 2).Throb(hertz / 2));
}

void TankRunning(Mix& mix) {
    AddEngine(mix, 52, 430);
    constexpr int kLinks = 22;
    for (int link = 0; link < kLinks; ++link) {
        const float level = mix.rng.Float(0.2f, 0.45f);
        // Links are spread evenly over the loop, 11 a second, and the last comes one step before
        // the end, so the clatter keeps time across the seam.
        mix.Clack(mix.length() * link / kLinks, level, mix.rng.Float(650, 1000));
    }
    mix.Bed(0.07f, mix.Noise(mix.bedSeconds()).BandPass(1900, 50).Throb(1.5f));
}

void TankBrakes(Mix& mix) {
    const float seconds = mix.bedSeconds();
    mix.Bed(1, mix.Noise(seconds).BandPass(420).LowPass(1500).Throb(13, 0.6f));
    // Two very narrow bands of noise make the squeal over the duller scraping.
    for (const float hertz : {1350.0f, 2080.0f}) mix.Bed(0.35f, mix.Noise(seconds).BandPass(hertz, 90));
}

void TurretTurn(Mix& mix) {
    const float seconds = mix.bedSeconds();
    mix.Bed(0.7f, Tone(Wave::Saw, seconds, 176).BandPass(700, 1.5f).Throb(8, 0.25f));
    mix.Bed(0.6f, Tone(Wave::Square, seconds, 58).LowPass(240));
    mix.Bed(0.5f, mix.Noise(seconds).BandPass(1400, 3).Throb(16));
}

void AddDoorSlam(Mix& mix, float time) {
    mix.Thump(time, 1, 72, 0.22f);
    mix.Add(time, 0.4f, Ring(0.25f, 210, {1, 1.7f, 2.9f, 4.3f}));
    mix.Clack(time + 0.015f, 0.6f, 1100);
}

void CarIn(Mix& mix) {
    mix.Clack(0, 0.4f, 1500);
    AddDoorSlam(mix, 0.3f);
    // The starter runs from 0.55 to 1.05 and the engine catches at 0.95, so they overlap for a
    // tenth of a second. The engine ends at 1.85, just inside the recipe's 1.9.
    mix.Add(0.55f, 0.35f, Tone(Wave::Saw, 0.5f, 150).BandPass(600).Throb(9).Swell(0.03f, 0.08f));
    mix.Add(0.95f, 0.6f,
            Tone(Wave::Saw, 0.9f, {{0, 30}, {0.3f, 85}, {0.9f, 45}}).LowPass(450, 2).Swell(0.06f, 0.5f));
}

void CarOut(Mix& mix) {
    mix.Add(0, 0.5f, Tone(Wave::Saw, 0.6f, {{0, 48}, {0.6f, 14}}).LowPass(400, 2).Swell(0.04f, 0.4f));
    mix.Clack(0.5f, 0.4f, 1500);
    AddDoorSlam(mix, 0.85f);
}

/// Its length is the player's time to get out of sight, and the beeps close up as it runs out.
void CameraWarning(Mix& mix) {
    float gap = 0.5f;
    // `time` moves on by the old gap before the gap shrinks: beeps fall at 0, 0.5, 0.91, 1.25 and
    // so on. The floor of 0.12 keeps beeps of 0.08 seconds apart, and it also ends the loop:
    // without it the gaps would add up to no more than 0.5 / 0.18, about 2.78, and never reach the
    // 2.8 of a sound of 3 seconds.
    for (float time = 0; time < mix.length() - 0.2f; time += gap, gap = std::max(gap * 0.82f, 0.12f)) {
        // The pitch climbs with time as well, from 880 to about 1257 at the last beep.
        mix.Add(time, 1, Tone(Wave::Square, 0.08f, 880 + time * 140).LowPass(2600).Swell(0.005f, 0.02f));
    }
}

void Lever(Mix& mix) {
    // The ratchet rises from 1200 to 1440 over 0.28 seconds, then the lever hits its stop at 0.42.
    for (int tooth = 0; tooth < 5; ++tooth) mix.Clack(0.07f * tooth, 0.35f, 1200 + 60.0f * tooth);
    mix.Clack(0.42f, 1, 600);
    mix.Thump(0.42f, 0.8f, 75, 0.25f);
    mix.Add(0.44f, 0.3f, Tone(Wave::Saw, 0.9f, {{0, 100}, {0.9f, 35}}).LowPass(700).Swell(0.02f, 0.7f));
}

/// Two rotors a minor third apart, wailing up and down once.
void Siren(Mix& mix) {
    const float length = mix.length();
    for (const float top : {600.0f, 720.0f}) {
        const float low = top * 0.5f;
        // The wail begins and ends on `low`, so the pitch joins up when the loop comes round. For
        // a top of 600 it passes 300, 540, 600, 420 and 300.
        const Contour wail{{0, low},
                           {length * 0.25f, top * 0.9f},
                           {length * 0.5f, top},
                           {length * 0.75f, top * 0.7f},
                           {length, low}};
        mix.Bed(1, Tone(Wave::Saw, mix.bedSeconds(), wail).LowPass(1500, 1.2f));
    }
    mix.Reverb(1.2f, 0.2f);
}

void BombTicking(Mix& mix) {
    mix.Clack(0.02f, 1, 2600);
    // Half a second after the first tick; with a length of 1 second the ticking stays even over
    // the seam.
    mix.Clack(0.52f, 0.8f, 1950);
}

}  // namespace

Topic MachineSounds() {
    return {
        {Sfx::CarIn, {"CarIn", 1.9f, 0.5f, CarIn}},
        {Sfx::CarOut, {"CarOut", 1.25f, 0.5f, CarOut}},
        {Sfx::CameraWarning, {"CameraWarning", 3, 0.3f, CameraWarning}},
        {Sfx::Lever, {"Lever", 1.4f, 0.5f, Lever}},
        {Sfx::Siren, {"Siren", 4, 0.45f, Siren, Plays::Looped}},
        {Sfx::TankIdle, {"TankIdle", 2, 0.35f, [](Mix& mix) { AddEngine(mix, 28, 260); }, Plays::Looped}},
        {Sfx::TankRunning, {"TankRunning", 2, 0.45f, TankRunning, Plays::Looped}},
        {Sfx::TankBrakes, {"TankBrakes", 2, 0.25f, TankBrakes, Plays::Looped}},
        {Sfx::TurretTurn, {"TurretTurn", 1, 0.22f, TurretTurn, Plays::Looped}},
        {Sfx::CarEngine, {"CarEngine", 2, 0.35f, [](Mix& mix) { AddEngine(mix, 76, 620); }, Plays::Looped}},
        {Sfx::BombTicking, {"BombTicking", 1, 0.35f, BombTicking, Plays::Looped}},
    };
}

}  // namespace bw::synth
