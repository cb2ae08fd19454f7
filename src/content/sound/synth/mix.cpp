/*
 * Sums peak-scaled layers into one signal, then filters, trims and normalises it. Synthesise wraps
 * a recipe in a deferred job that seeds a Mix, lets the recipe add its layers and calls Finish,
 * which uses the Mix up. Layers may run past the length: Finish folds the excess into the start of
 * a loop, and cuts it off otherwise.
 */
#include "content/sound/synth/mix.h"

namespace bw::synth {

void Mix::Bed(float level, Signal layer) {
    // The two fades add up to 1 where the end comes round.
    Add(0, level, std::move(layer).Swell(kSeam, kSeam));
}

void Mix::Thump(float time, float level, float hertz, float seconds) {
    const Contour sinking{{0, hertz * 2.4f}, {seconds * 0.08f, hertz * 1.3f}, {seconds * 0.5f, hertz}};
    // The overtones of a little saturation carry it on small speakers.
    Add(time, level, Tone(Wave::Sine, seconds, sinking).Decay(0.001f).Drive(1.6f));
}

void Mix::Burst(float time, float level, float hertz, float seconds, float q) {
    Add(time, level, Noise(seconds).BandPass(hertz, q).LowPass(hertz * 3).Decay());
}

void Mix::Clack(float time, float level, float hertz) {
    Burst(time, level, hertz * 1.6f, 0.03f);
    Burst(time, level * 0.6f, hertz * 0.35f, 0.06f, 2);
    Add(time, level * 0.5f, Ring(0.08f, hertz, {1, 1.52f, 2.31f, 3.47f}));
}

void Mix::Swish(float time, float level, float fromHertz, float toHertz, float seconds) {
    const Contour glide{{0, fromHertz}, {seconds, toHertz}};
    Add(time, level,
        Noise(seconds)
            .BandPass(glide, 1.5f)
            .LowPass(fromHertz + 2 * toHertz)
            .Swell(seconds * 0.6f, seconds * 0.4f));
}

Sound::Samples Mix::Finish(float level, bool loops) && {
    constexpr float kLowestHertz = 25, kFadeIn = 0.0003f, kFadeOutShare = 0.15f;
    Signal sound = std::move(sum_).HighPass(kLowestHertz);
    const size_t count = SampleCount(length_);
    if (loops) {
        // This must come before the resize, which discards the excess. With a count of 1000,
        // sample 1030 is added onto sample 30.
        for (size_t i = count; i < sound.samples.size(); ++i) sound.samples[i % count] += sound.samples[i];
    }
    sound.samples.resize(count);
    if (!loops) sound = std::move(sound).Swell(kFadeIn, length_ * kFadeOutShare);

    Signal finished(length_);
    // Add returns early on silence, so `finished` is sized beforehand to keep the right length
    // even then.
    finished.Add(0, level, sound);
    return std::move(finished.samples);
}

SoundPtr Synthesise(const Recipe& recipe) {
    // The recipe is captured by value, so the job does not depend on the caller's copy.
    return std::make_shared<Sound>(recipe.name, recipe.length, [recipe] {
        std::uint64_t seed = 0;
        // The cast gives the same seed whether char is signed or not; "AB" gives 65 * 131 + 66 =
        // 8581.
        for (const char letter : recipe.name) seed = seed * 131 + static_cast<unsigned char>(letter);
        Mix mix(recipe.length, seed);
        recipe.layers(mix);
        return std::move(mix).Finish(recipe.level, recipe.plays == Plays::Looped);
    });
}

}  // namespace bw::synth
