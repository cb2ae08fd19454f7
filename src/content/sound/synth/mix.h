#pragma once

#include <functional>
#include <string>

#include "content/sound/synth/signal.h"

namespace bw::synth {

/// The layers of one sound, with the few gestures that most sounds are made of. Each takes when it happens
/// and how loud it is beside the other layers.
class Mix {
public:
    Mix(float length, std::uint64_t seed) : rng(seed), length_(length) {}

    Rng rng;

    float length() const { return length_; }
    /// In a loop, what runs past the end comes round to the start.
    void Add(float time, float level, const Signal& layer) { sum_.Add(time, level, layer); }

    /// How long the signal of a Bed must be.
    float bedSeconds() const { return length_ + kSeam; }
    /// A layer that runs through the whole of a loop. A tone should fit a whole number of cycles into the
    /// loop.
    void Bed(float level, Signal layer);

    Signal Noise(float seconds) { return synth::Noise(seconds, rng); }
    Signal Crackle(float seconds, const Contour& perSecond) {
        return synth::Crackle(seconds, perSecond, rng);
    }

    /// A dull, heavy blow that sinks to `hertz`.
    void Thump(float time, float level, float hertz, float seconds);
    /// A burst of noise about `hertz`.
    void Burst(float time, float level, float hertz, float seconds, float q = 1);
    /// Small steel parts meeting.
    void Clack(float time, float level, float hertz);
    /// Something sliding or swinging: noise that swells while it glides between two pitches.
    void Swish(float time, float level, float fromHertz, float toHertz, float seconds);

    // These act on the layers so far.
    void Drive(float amount) { sum_ = std::move(sum_).Drive(amount); }
    void Echo(float delay, float level) { sum_ = std::move(sum_).Echo(delay, level); }
    void Reverb(float seconds, float level) { sum_ = std::move(sum_).Reverb(seconds, level); }

    /// Exactly length() long, peaking at `level`; silent at both ends, or seamless as a loop.
    Sound::Samples Finish(float level, bool loops) &&;

private:
    static constexpr float kSeam = 0.06f;

    float length_;
    Signal sum_;
};

enum class Plays { Once, Looped };

struct Recipe {
    std::string name;  ///< Also seeds its noise.
    float length = 1;
    float level = 0.5f;  ///< Of the finished peak.
    std::function<void(Mix&)> layers;
    Plays plays = Plays::Once;
};

/// The layers are only mixed once the samples are needed.
SoundPtr Synthesise(const Recipe& recipe);

}  // namespace bw::synth
