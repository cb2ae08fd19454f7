#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/rng.h"

/// The synthesiser. Times are in seconds and frequencies in hertz.
namespace bw::synth {

inline constexpr float kRate = Sound::kDefaultRate;

inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * Sound::kDefaultRate));
}

/// A value over time: a constant, or straight lines through `{{time, value}, ...}`.
class Contour {
public:
    Contour(float constant) : points_{{0, constant}} {}
    Contour(std::initializer_list<Vec2> points) : points_(points) {}
    explicit Contour(std::vector<Vec2> points) : points_(std::move(points)) {}

    float At(float time) const;

private:
    std::vector<Vec2> points_;
};

/// Samples in the making. Each step uses the signal up and returns the result, so that steps chain:
///
///     Noise(0.2f, rng).BandPass(900, 2).Decay(0.15f)
struct Signal {
    Sound::Samples samples;

    Signal() = default;
    explicit Signal(float seconds) : samples(SampleCount(seconds)) {}

    float seconds() const { return static_cast<float>(samples.size()) / kRate; }
    float Peak() const;
    /// Mixes `layer` in from `time` on, scaled so that it peaks at `level`, and grows to hold it.
    void Add(float time, float level, const Signal& layer);

    // `q` is the sharpness of a filter: 0.7 is flat, 10 rings.
    Signal LowPass(const Contour& hertz, float q = 0.7f) &&;
    Signal HighPass(const Contour& hertz, float q = 0.7f) &&;
    Signal BandPass(const Contour& hertz, float q = 1) &&;

    Signal Shape(const Contour& gain) &&;
    /// Rises over `attack`, then falls by 60 dB over the rest of the signal.
    Signal Decay(float attack = 0.0005f) &&;
    /// Rises over `attack`, holds, and falls to nothing over the last `release`.
    Signal Swell(float attack, float release) &&;
    /// Beats `hertz` times a second; at `depth` 1 it is silent between beats.
    Signal Throb(const Contour& hertz, float depth = 1) &&;
    /// Lets the level drift at random, about `hertz` times a second, down to 1 - `depth`.
    Signal Waver(float hertz, float depth, Rng& rng) &&;
    /// Saturates; 1 is gentle and 10 is crushed.
    Signal Drive(float amount) &&;

    /// Adds three thin, ever duller repeats, `delay` apart.
    Signal Echo(float delay, float level) &&;
    /// Adds a diffuse tail that takes `seconds` to die away.
    Signal Reverb(float seconds, float level) &&;
};

enum class Wave { Sine, Saw, Square };

Signal Tone(Wave wave, float seconds, const Contour& hertz);
Signal Noise(float seconds, Rng& rng);
/// Scattered ticks, `perSecond` of them on average: grit, sparks, splinters.
Signal Crackle(float seconds, const Contour& perSecond, Rng& rng);
/// A struck resonator. Its partials are at `ratios` of `hertz`, and each is weaker and shorter than the last.
Signal Ring(float seconds, float hertz, std::initializer_list<float> ratios);

}  // namespace bw::synth
