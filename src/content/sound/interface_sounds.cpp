/*
 * Makes the short signals of menus and pickups, and the sounds that go with slow motion. Most are
 * struck from clacks, thumps and chimes at fixed times, and the sweeps into and out of slow motion
 * share one function with their pitches swapped round. InterfaceSounds gathers them all, with the
 * simplest written in place as lambdas. Looped entries must also leave a fitting gap at their end,
 * since the start follows it directly.
 */
#include "content/sound/recipes.h"

namespace bw::synth {
namespace {

void AddChimes(Mix& mix, float time, float gap, std::initializer_list<float> notes) {
    for (const float hertz : notes) {
        // A chime rings for 0.55 seconds, which the recipes allow for. HealthPickup strikes at
        // 0.08, 0.16 and 0.24, so its last note ends at 0.79 of 0.8 seconds.
        mix.Add(time, 0.7f, Ring(0.55f, hertz, {1, 2, 3.01f}));
        time += gap;
    }
}

void ButtonClick(Mix& mix) {
    mix.Clack(0, 1, 1500);
    mix.Thump(0, 0.5f, 220, 0.05f);
    mix.Clack(0.055f, 0.45f, 2100);
}

void HealthPickup(Mix& mix) {
    mix.Swish(0, 0.5f, 900, 2400, 0.12f);
    // D, F sharp and A: a rising D major chord.
    AddChimes(mix, 0.08f, 0.08f, {587.3f, 740, 880});
}

void AmmoPickup(Mix& mix) {
    mix.Thump(0, 0.6f, 140, 0.1f);
    // Seven rounds click in between 0 and about 0.17 seconds; the pause before 0.27 sets off the
    // final, louder clack.
    for (int round = 0; round < 7; ++round) mix.Clack(0.028f * round, 0.4f, mix.rng.Float(2400, 4000));
    mix.Clack(0.27f, 1, 1400);
}

/// Time winds from one pitch to another.
void AddTimeSweep(Mix& mix, float fromHertz, float toHertz) {
    // The sweep takes 70% of the length and leaves the rest for the reverb to die away.
    const float seconds = mix.length() * 0.7f;
    mix.Swish(0, 1, fromHertz * 8, toHertz * 8, seconds);
    mix.Add(0, 0.7f,
            Tone(Wave::Saw, seconds, {{0, fromHertz}, {seconds, toHertz}})
                .LowPass(500)
                .Swell(0.08f, seconds / 2));
    mix.Reverb(0.5f, 0.3f);
}

/// A heartbeat over a drone.
void SlowMotionHum(Mix& mix) {
    mix.Bed(0.3f, mix.Noise(mix.bedSeconds()).LowPass(220, 2));
    // Two beats, then a rest of 0.8 seconds across the seam. The length of 1.1 seconds therefore
    // sets the pulse, at about 55 a minute.
    mix.Thump(0.1f, 1, 52, 0.3f);
    mix.Thump(0.4f, 0.7f, 62, 0.25f);
}

void Typewriter(Mix& mix) {
    constexpr int kStrokes = 16;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        // Each stroke stays in its own slot of 1.6 / 16 = 0.1 seconds and strikes 0.01 to 0.04
        // into it. The rhythm is uneven, yet strokes never change places, and the last falls at
        // 1.54 at the latest, clear of the seam.
        const float time = mix.length() * (stroke + mix.rng.Float(0.1f, 0.4f)) / kStrokes,
                    level = mix.rng.Float(0.6f, 1);
        mix.Clack(time, level, mix.rng.Float(1700, 2300));
        mix.Thump(time, level * 0.3f, 200, 0.04f);
    }
}

}  // namespace

Topic InterfaceSounds() {
    return {
        {Sfx::ButtonClick, {"ButtonClick", 0.16f, 0.35f, ButtonClick}},
        {Sfx::Click, {"Click", 0.09f, 0.3f, [](Mix& mix) { mix.Clack(0, 1, 2500); }}},
        {Sfx::Action,
         {"Action", 0.7f, 0.3f,
          [](Mix& mix) {
              AddChimes(mix, 0, 0.11f, {440, 587.3f});
          }}},
        {Sfx::HealthPickup, {"HealthPickup", 0.8f, 0.3f, HealthPickup}},
        {Sfx::AmmoPickup, {"AmmoPickup", 0.42f, 0.4f, AmmoPickup}},
        {Sfx::SlowMotionIn, {"SlowMotionIn", 1, 0.5f, [](Mix& mix) { AddTimeSweep(mix, 260, 40); }}},
        {Sfx::SlowMotionOut, {"SlowMotionOut", 0.7f, 0.45f, [](Mix& mix) { AddTimeSweep(mix, 45, 280); }}},
        {Sfx::SlowMotionHum, {"SlowMotionHum", 1.1f, 0.5f, SlowMotionHum, Plays::Looped}},
        {Sfx::Typewriter, {"Typewriter", 1.6f, 0.16f, Typewriter, Plays::Looped}},
    };
}

}  // namespace bw::synth
