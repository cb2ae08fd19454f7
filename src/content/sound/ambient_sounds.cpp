/*
 * Synthesizes three looping backgrounds, each from a recipe that fills a Mix with single events at
 * set times and with beds that run throughout. The recipes share helpers for wind, distant guns,
 * birds and gulls, and add the single events before the call to Reverb and the wind after it.
 * Variation comes from the mix's one random generator, so an extra draw changes everything that is
 * drawn later.
 */
#include <utility>

#include "content/sound/recipes.h"

namespace bw::synth {
namespace {

// The event times in the recipes are written out by hand and have to stay below this.
constexpr float kLoopSeconds = 24;

// The pitch wanders to a new value every two seconds but begins and ends at `hertz`, so that the
// loop closes without a jump. For 420 the values between lie from 294 to 630.
void AddWind(Mix& mix, float level, float hertz) {
    const float seconds = mix.bedSeconds();
    std::vector<Vec2> gusts{{0, hertz}};
    for (float time = 2; time < mix.length(); time += 2)
        gusts.emplace_back(time, hertz * mix.rng.Float(0.7f, 1.5f));
    gusts.emplace_back(mix.length(), hertz);
    mix.Bed(level, mix.Noise(seconds)
                       .BandPass(Contour(std::move(gusts)), 1.3f)
                       .LowPass(hertz * 3)
                       .Waver(0.5f, 0.5f, mix.rng));
}

/// The front, some miles off.
void AddFarGuns(Mix& mix, std::initializer_list<float> times) {
    for (const float time : times)
        mix.Add(time, 0.45f, mix.Noise(3).LowPass(130).Waver(9, 0.6f, mix.rng).Decay(0.03f));
}

void AddBirdsong(Mix& mix, float time, float hertz) {
    // One slide serves the whole phrase, so its notes all bend the same way and sound like one
    // bird. The draws are separate declarators, which C++ evaluates from left to right, so their
    // order is fixed.
    const float level = mix.rng.Float(0.07f, 0.16f), slide = mix.rng.Float(0.7f, 1.35f);
    for (int notes = mix.rng.Int(3, 7); notes > 0; --notes) {
        const float seconds = mix.rng.Float(0.05f, 0.12f), start = hertz * mix.rng.Float(0.92f, 1.08f);
        mix.Add(time, level,
                Tone(Wave::Sine, seconds, {{0, start}, {seconds, start * slide}}).Swell(0.015f, 0.03f));
        time += seconds + 0.05f;
    }
}

void AddGull(Mix& mix, float time) {
    const float hertz = mix.rng.Float(950, 1200);
    float seconds = 0.45f;
    for (const float level : {0.2f, 0.16f, 0.12f}) {
        const Contour cry{{0, hertz * 0.8f}, {seconds * 0.2f, hertz * 1.25f}, {seconds, hertz * 0.75f}};
        mix.Add(time, level,
                Tone(Wave::Saw, seconds, cry)
                    .BandPass(2200, 2)
                    .Waver(80, 0.5f, mix.rng)
                    .Swell(0.03f, seconds / 2));
        // Moves on by the length of the cry just made and shortens the next ones to 0.22. The
        // three cries begin at 0, 0.54 and 0.85 seconds.
        time += std::exchange(seconds, 0.22f) + 0.09f;
    }
}

void Suburbs(Mix& mix) {
    for (const float time : {1.0f, 4.6f, 6.1f, 11.3f, 15.0f, 16.4f, 20.8f})
        AddBirdsong(mix, time, mix.rng.Float(2400, 4300));
    for (const float time : {8.0f, 10.2f})
        mix.Add(time, 0.14f, Ring(5, 196, {1, 2, 2.38f, 3, 4.02f}));  // The church.
    AddFarGuns(mix, {3.1f, 13.2f, 14, 19.5f});
    mix.Reverb(1.4f, 0.3f);
    AddWind(mix, 0.28f, 420);
    mix.Bed(0.07f, mix.Noise(mix.bedSeconds()).BandPass(4200).Waver(0.6f, 0.9f, mix.rng));  // Leaves.
}

void Port(Mix& mix) {
    for (const float time : {2.2f, 9.5f, 10.9f, 18.3f}) AddGull(mix, time);
    // Both tones sound at once, about a major third apart.
    for (const float hertz : {98.0f, 123.5f})
        mix.Add(13, 0.17f, Tone(Wave::Saw, 2.4f, hertz).LowPass(380).Swell(0.25f, 0.5f));
    for (const float time : {5.5f, 6.7f, 21.0f})
        mix.Add(time, 0.07f, Ring(2.2f, 640, {1, 2.03f, 2.71f}));  // A buoy.
    AddFarGuns(mix, {7.8f, 20});
    mix.Reverb(1.8f, 0.3f);
    // Each wave lasts 5.5 seconds and starts up to 0.8 late, so two starts are at most 4.8 apart
    // and the next wave rises before the last has gone.
    for (float time = 0; time < mix.length(); time += 4) {
        const float level = mix.rng.Float(0.25f, 0.42f), late = mix.rng.Float(0, 0.8f);
        mix.Add(time + late, level,
                mix.Noise(5.5f)
                    .LowPass({{0, 250}, {1.8f, 1300}, {5.5f, 400}})
                    .Waver(7, 0.4f, mix.rng)
                    .Swell(1.9f, 3.4f));
    }
    AddWind(mix, 0.12f, 330);
}

void Industrial(Mix& mix) {
    // The strokes fall at 0.4, 2.4 and so on up to 22.4. Two seconds go evenly into the loop of
    // 24, so the beat carries on across the seam.
    for (float time = 0.4f; time < mix.length(); time += 2) {  // A forge hammer.
        mix.Thump(time, 0.25f, 55, 0.4f);
        mix.Add(time, 0.1f, Ring(0.6f, 240, {1, 1.59f, 2.76f}));
    }
    for (const float time : {3.3f, 9.1f, 9.5f, 15.7f, 21.2f})
        mix.Add(time, 0.16f, Ring(1.3f, mix.rng.Float(330, 760), {1, 1.59f, 2.76f, 4.07f}));
    for (const float time : {5.8f, 17.5f})
        mix.Add(time, 0.18f, mix.Noise(2.2f).BandPass(3600).Swell(0.08f, 1.7f));  // Steam.
    AddFarGuns(mix, {12.2f});
    mix.Reverb(2.4f, 0.45f);
    mix.Bed(0.1f, Tone(Wave::Saw, mix.bedSeconds(), 50).LowPass(260).Throb(3, 0.3f));
    AddWind(mix, 0.16f, 260);
}

}  // namespace

Topic AmbientSounds() {
    return {
        {Sfx::SuburbsAmbience, {"SuburbsAmbience", kLoopSeconds, 0.2f, Suburbs, Plays::Looped}},
        {Sfx::PortAmbience, {"PortAmbience", kLoopSeconds, 0.2f, Port, Plays::Looped}},
        {Sfx::IndustrialAmbience, {"IndustrialAmbience", kLoopSeconds, 0.2f, Industrial, Plays::Looped}},
    };
}

}  // namespace bw::synth
