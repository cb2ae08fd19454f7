/*
 * Turns text into a playable sound with Flite: the text is reduced to printable ASCII,
 * synthesised, scaled to a common peak and wrapped with its length and sample rate.
 */
#include "engine/speech/reading.h"

#include <algorithm>
#include <cctype>

#include <flite/flite.h>

// The voice's library installs no header.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);  // NOLINT(readability-identifier-naming)

namespace bw {
namespace {

constexpr float kPeak = 0.9f;

cst_voice* EnglishVoice() {
    // The comma makes flite_init run before the voice is registered, and the static makes both
    // happen once.
    static cst_voice* const voice = (flite_init(), register_cmu_us_rms(nullptr));
    return voice;
}

}  // namespace

SoundPtr ReadAloud(std::string text) {
    // Flite knows only ASCII.
    std::ranges::replace_if(
        text, [](unsigned char letter) { return letter < ' ' || letter > '~'; }, ' ');
    if (std::ranges::none_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; }))
        return nullptr;

    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
        flite_text_to_wave(text.c_str(), EnglishVoice()), delete_wave);
    if (!wave || wave->num_samples == 0) return nullptr;

    Sound::Samples samples(wave->samples, wave->samples + wave->num_samples);
    // Starting at 1 keeps silence from dividing by zero. A loudest sample of 16384 is scaled to
    // 0.9.
    float peak = 1;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= kPeak / peak;
    // Taken before the samples are moved into the closure, which would leave none to count.
    const float length = static_cast<float>(samples.size()) / static_cast<float>(wave->sample_rate);
    return std::make_shared<Sound>(
        "Speech", length, [samples = std::move(samples)] { return samples; }, wave->sample_rate);
}

}  // namespace bw
