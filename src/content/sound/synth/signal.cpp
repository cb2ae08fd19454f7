/*
 * Generates tones, noise and ticks, and reshapes them sample by sample. Process reads a contour in
 * coarse steps; Oscillate adds a running phase to it, and Filter a pair of states. The chained
 * steps work in place and pass their samples on by move, so a signal is used up by its step unless
 * it was copied first. Add combines signals and rescales the layer by its own peak, so the levels
 * it takes are peaks and not gains.
 */
#include "content/sound/synth/signal.h"

#include <algorithm>

namespace bw::synth {
namespace {

/// Contours are read once in this many samples.
constexpr size_t kControlStep = 8;
// The natural logarithm of 1000: exp(-6.908) is 0.001, which is 60 dB down.
constexpr float kSixtyDecibels = 6.908f;

float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kRate;
}

/// Calls `step(sample, control)` for each sample, with `control` derived from the contour.
Signal Process(Signal& signal, const Contour& contour, auto&& derive, auto&& step) {
    for (size_t block = 0; block < signal.samples.size(); block += kControlStep) {
        // The control is taken at the block's first sample and held to its end, so a costly
        // `derive`, such as the tangent in Filter, runs once per block.
        const auto control = derive(contour.At(TimeOf(block)));
        const size_t end = std::min(block + kControlStep, signal.samples.size());
        for (size_t i = block; i < end; ++i) step(signal.samples[i], control);
    }
    return std::move(signal);
}

/// Calls `step(sample, phase, increment)` with a phase 0..1 that runs at `hertz`.
Signal Oscillate(Signal& signal, const Contour& hertz, auto&& step) {
    double phase = 0;
    return Process(
        signal, hertz, [](float value) { return value / kRate; },
        [&](float& sample, float increment) {
            step(sample, static_cast<float>(phase), increment);
            phase += increment;
            // One subtraction is enough as long as the frequency stays below the sample rate,
            // since the increment is then less than 1.
            if (phase >= 1) phase -= 1;
        });
}

/// A state-variable filter, which stays stable while it sweeps. `taps` weighs its low, band and high outputs.
Signal Filter(Signal& signal, const Contour& hertz, float q, Vec3 taps) {
    // Without this offset the states would fade into denormal numbers after the input stops, which
    // many processors handle slowly.
    constexpr float kAgainstDenormals = 1e-18f;
    const float damping = 1 / q;
    const auto tune = [damping](float cutoff) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff is held to 0.45
        // of the rate.
        const float gain = std::tan(kPi * Clamp(cutoff / kRate, 1e-4f, 0.45f));
        return Vec2{gain, 1 / (1 + gain * (gain + damping))};
    };
    float bandState = 0, lowState = 0;
    return Process(signal, hertz, tune, [&](float& sample, Vec2 tuning) {
        // The high output is solved from the new input and both old states at once, so the
        // feedback has no extra sample of delay. The states must be updated only after all three
        // outputs are known.
        const float high =
            (sample + kAgainstDenormals - (damping + tuning.x) * bandState - lowState) * tuning.y;
        const float band = bandState + tuning.x * high;
        const float low = lowState + tuning.x * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The band output peaks at q, so multiplying by `damping`, which is 1 / q, brings it back
        // to 1 at the centre for any q.
        sample = taps.x * low + taps.y * damping * band + taps.z * high;
    });
}

/// A ramp whose jump is rounded off, so that it does not alias.
float SawAt(float phase, float increment) {
    const float ramp = 2 * phase - 1;
    // Each is positive only within one sample of the jump, after or before it. With an increment
    // of 0.01 and a phase of 0.005, `after` is 0.5 and the ramp's -0.99 becomes -0.74.
    const float after = 1 - phase / increment, before = 1 - (1 - phase) / increment;
    return after > 0 ? ramp + after * after : before > 0 ? ramp - before * before : ramp;
}

}  // namespace

float Contour::At(float time) const {
    // The points must be in order of time, and there must be at least one. This finds the first
    // point later than `time`; outside the points the nearest end value holds. For {0, 190},
    // {0.08, 140}, time 0.04 gives 165.
    const auto next = std::ranges::upper_bound(points_, time, {}, [](const Vec2& point) { return point.x; });
    if (next == points_.begin()) return next->y;
    if (next == points_.end()) return points_.back().y;
    return Lerp(next[-1].y, next->y, Fraction(next[-1].x, next->x, time));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Signal::Add(float time, float level, const Signal& layer) {
    const float peak = layer.Peak();
    // A silent layer cannot be scaled to a peak. It is skipped before the resize, so it does not
    // lengthen the signal either.
    if (peak == 0) return;
    const size_t start = SampleCount(time);
    samples.resize(std::max(samples.size(), start + layer.samples.size()));
    const float gain = level / peak;
    for (size_t i = 0; i < layer.samples.size(); ++i) samples[start + i] += layer.samples[i] * gain;
}

Signal Signal::LowPass(const Contour& hertz, float q) && {
    return Filter(*this, hertz, q, {1, 0, 0});
}

Signal Signal::BandPass(const Contour& hertz, float q) && {
    return Filter(*this, hertz, q, {0, 1, 0});
}

Signal Signal::HighPass(const Contour& hertz, float q) && {
    return Filter(*this, hertz, q, {0, 0, 1});
}

Signal Signal::Shape(const Contour& gain) && {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain.At(TimeOf(i));
    return std::move(*this);
}

Signal Signal::Decay(float attack) && {
    // The factor per sample that, repeated over all that follows the attack, multiplies up to
    // 0.001.
    const float kept = std::exp(-kSixtyDecibels / ((seconds() - attack) * kRate));
    float gain = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= TimeOf(i) < attack ? TimeOf(i) / attack : gain *= kept;
    }
    return std::move(*this);
}

Signal Signal::Swell(float attack, float release) && {
    const float length = seconds();
    for (size_t i = 0; i < samples.size(); ++i) {
        // The fall reads the time of the next sample, so its argument reaches 0 on the last
        // sample, just as the rise starts from 0 on the first.
        samples[i] *= Smooth(TimeOf(i) / attack) * Smooth((length - TimeOf(i + 1)) / release);
    }
    return std::move(*this);
}

Signal Signal::Throb(const Contour& hertz, float depth) && {
    return Oscillate(*this, hertz, [depth](float& sample, float phase, float) {
        constexpr float kRise = 0.1f;
        // A quick rise over the first tenth of the cycle, then a long fall. At depth 1 and phase
        // 0.55, `beat` is 0.5 and the gain 0.25.
        const float beat = phase < kRise ? phase / kRise : (1 - phase) / (1 - kRise);
        sample *= 1 - depth * (1 - beat * beat);
    });
}

Signal Signal::Waver(float hertz, float depth, Rng& rng) && {
    std::vector<Vec2> gains;
    // The points lie 0.5 to 1.5 periods apart, so 20 to 60 ms at 25 hertz, and Shape draws
    // straight lines between them. An empty signal yields no points, but then Shape reads none.
    for (float time = 0; time < seconds(); time += rng.Float(0.5f, 1.5f) / hertz)
        gains.emplace_back(time, 1 - rng.Float(0, depth));
    return std::move(*this).Shape(Contour(std::move(gains)));
}

Signal Signal::Drive(float amount) && {
    // Scaling by the peak first makes the saturation depend on `amount` alone and not on how loud
    // the signal was. The result peaks at tanh(amount), about 0.92 for 1.6. The floor avoids a
    // division by zero on silence.
    const float gain = amount / std::max(Peak(), 1e-9f);
    for (float& sample : samples) sample = std::tanh(sample * gain);
    return std::move(*this);
}

Signal Signal::Echo(float delay, float level) && {
    Signal repeat = Signal(*this).HighPass(350).HighPass(350);
    // Taken before any repeat is added, so the repeats do not raise their own level.
    float peak = Peak() * level;
    for (const float turn : {1.0f, 2.13f, 3.41f}) {
        // Each turn filters the previous repeat again, at 2200, then about 1033, then about 645
        // hertz. Add restores the peak that the filter takes away, so only `peak` sets the
        // loudness.
        repeat = std::move(repeat).LowPass(2200 / turn);
        Add(delay * turn, peak, repeat);
        peak *= 0.45f;
    }
    return std::move(*this);
}

// Parallel damped delay loops, smeared by all-pass stages.
Signal Signal::Reverb(float tailSeconds, float level) && {
    // The delays are in samples and are all prime, so the loops' echoes seldom coincide and no
    // common pitch stands out.
    constexpr size_t kLoops[] = {1427, 1637, 1861, 2113, 2371, 2689}, kSmears[] = {241, 557, 743};
    constexpr float kBrightness = 0.55f, kSmear = 0.6f;
    samples.resize(samples.size() + SampleCount(tailSeconds));

    Sound::Samples wet(samples.size());
    for (const size_t delay : kLoops) {
        // A longer loop goes round less often, so it loses more on each pass. All six therefore
        // fall by 60 dB in the same time, and high notes sooner because of `dulled`.
        const float feedback = std::exp(-kSixtyDecibels * TimeOf(delay) / tailSeconds);
        Sound::Samples line(delay);
        float dulled = 0;
        for (size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            // The slot is read before it is overwritten, so it still holds what was stored `delay`
            // samples ago.
            dulled += (line[at] - dulled) * kBrightness;
            line[at] = samples[i] + dulled * feedback;
            wet[i] += dulled;
        }
    }
    for (const size_t delay : kSmears) {
        Sound::Samples line(delay);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * kSmear;
            // Feeding the line back and forward with the same factor spreads the sound in time
            // without changing its balance of frequencies.
            wet[i] = delayed - line[at] * kSmear;
        }
    }
    const float gain = level / std::sqrt(static_cast<float>(std::size(kLoops)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * gain;
    return std::move(*this);
}

Signal Tone(Wave wave, float seconds, const Contour& hertz) {
    Signal tone(seconds);
    return Oscillate(tone, hertz, [wave](float& sample, float phase, float increment) {
        sample = wave == Wave::Sine ? std::sin(2 * kPi * phase) : SawAt(phase, increment);
        // A saw minus the same saw half a cycle on: at phase 0.25 that is -0.5 - 0.5 = -1, at 0.75
        // it is +1. Both jumps come out rounded.
        if (wave == Wave::Square) sample -= SawAt(phase < 0.5f ? phase + 0.5f : phase - 0.5f, increment);
    });
}

Signal Noise(float seconds, Rng& rng) {
    Signal noise(seconds);
    for (float& sample : noise.samples) sample = rng.Float(-1, 1);
    return noise;
}

Signal Crackle(float seconds, const Contour& perSecond, Rng& rng) {
    Signal ticks(seconds);
    return Process(
        ticks, perSecond, [](float density) { return density / kRate; },
        [&](float& sample, float chance) {
            if (rng.Chance(chance)) sample = rng.Float(-1, 1);
        });
}

Signal Ring(float seconds, float hertz, std::initializer_list<float> ratios) {
    Signal ring;
    float strength = 1;
    for (const float ratio : ratios) {
        // `strength` sets both level and length, so the second partial has 0.72 of each and the
        // third about 0.52.
        ring.Add(0, strength, Tone(Wave::Sine, seconds * strength, hertz * ratio).Decay());
        strength *= 0.72f;
    }
    return ring;
}

}  // namespace bw::synth
