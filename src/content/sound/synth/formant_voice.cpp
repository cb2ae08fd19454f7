/*
 * Speaks a phrase of single-letter sounds. Articulate first turns the letters into curves over
 * time for pitch, voicing, formants and hiss. Utter then runs a buzzing tone mixed with breath
 * through filters that follow those curves, and adds the hiss of the consonants separately.
 * Capital letters mark stress. All chance comes from the caller's Rng, so the order of the draws
 * is part of the result.
 */
#include "content/sound/synth/formant_voice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/core/strings.h"

namespace bw::synth {
namespace {

struct Phone {
    char letter;
    float duration;                 ///< Beside an unstressed vowel's.
    std::array<float, 3> formants;  ///< The resonances of the mouth.
    // Level of cords and breath together; at 0, as for `s`, just the hiss is left.
    float voicing;
    float hiss = 0;
    float hissHertz = 2000;
    bool plosive = false;  ///< The hiss is a short burst at its end.
};

// Letters are lower case because PhoneOf lowers what it looks up. Rows that stop after the voicing
// have no hiss.
constexpr Phone kPhones[] = {
    {'a', 1, {760, 1220, 2550}, 1},
    {'e', 1, {560, 1780, 2500}, 1},
    {'i', 0.9f, {360, 2150, 2850}, 0.9f},
    {'o', 1, {540, 900, 2450}, 1},
    {'u', 0.9f, {380, 860, 2300}, 0.9f},
    {'@', 0.9f, {560, 1350, 2400}, 0.9f},
    {'l', 0.6f, {380, 1100, 2700}, 0.6f},
    {'r', 0.6f, {420, 1200, 1650}, 0.6f},
    {'w', 0.6f, {320, 680, 2200}, 0.6f},
    {'y', 0.6f, {290, 2150, 2950}, 0.6f},
    {'m', 0.7f, {260, 1000, 2200}, 0.35f},
    {'n', 0.7f, {270, 1500, 2500}, 0.35f},
    {'v', 0.6f, {280, 1100, 2200}, 0.3f, 0.05f, 4500},
    {'z', 0.7f, {280, 1500, 2600}, 0.3f, 0.15f, 5500},
    {'f', 0.8f, {340, 1100, 2200}, 0, 0.07f, 4500},
    {'s', 0.9f, {320, 1500, 2600}, 0, 0.22f, 6000},
    {'c', 0.9f, {320, 1850, 2600}, 0, 0.3f, 3000},
    {'x', 0.9f, {500, 1300, 2300}, 0, 0.3f, 1400},
    {'h', 0.6f, {650, 1300, 2500}, 0, 0.15f, 1200},
    {'b', 0.5f, {220, 900, 2100}, 0.15f, 0.15f, 800, true},
    {'d', 0.5f, {220, 1650, 2600}, 0.15f, 0.15f, 3500, true},
    {'g', 0.5f, {220, 1850, 2200}, 0.15f, 0.2f, 1800, true},
    {'p', 0.7f, {380, 900, 2100}, 0, 0.3f, 900, true},
    {'t', 0.7f, {380, 1650, 2600}, 0, 0.3f, 4200, true},
    {'k', 0.7f, {350, 1850, 2200}, 0, 0.35f, 2000, true},
    {' ', 0.7f, {500, 1400, 2400}, 0},
};

// A capital `A` lasts 2.1 units against 1 for `a`, and its pitch rises by a fifth of its value.
constexpr float kStressedDuration = 2.1f, kStressedPitch = 1.2f;

const Phone& PhoneOf(char letter) {
    // Blanks and `@` pass through tolower unchanged, so they are found like letters.
    const auto phone = std::ranges::find(kPhones, std::tolower(letter), &Phone::letter);
    if (phone == std::end(kPhones)) throw std::invalid_argument(Concat("no voice can say '", letter, "'"));
    return *phone;
}

float DurationOf(char letter) {
    return PhoneOf(letter).duration * (std::isupper(letter) ? kStressedDuration : 1);
}

/// How the throat and mouth move through a phrase.
struct Articulation {
    std::array<std::vector<Vec2>, 3> formants;
    std::vector<Vec2> pitch, voicing, hiss, hissHertz;
};

Articulation Articulate(std::string_view phrase, float seconds, const Throat& throat, Rng& rng) {
    // Durations are relative: the phrase is always stretched to fill `seconds`. In "wAu" the units
    // are 0.6 + 2.1 + 0.9 = 3.6, so over 0.19 seconds the `A` takes about 0.11.
    float total = 0;
    for (const char letter : phrase) total += DurationOf(letter);

    Articulation moves;
    std::vector<Vec2> stress;
    float start = 0;
    for (const char letter : phrase) {
        const Phone& phone = PhoneOf(letter);
        const float span = DurationOf(letter) / total * seconds;
        // Each phone holds its values over its middle, and glides to the next.
        const auto hold = [&](std::vector<Vec2>& points, float value, float from, float to) {
            points.insert(points.end(), {{start + span * from, value}, {start + span * to, value}});
        };
        for (size_t i = 0; i < phone.formants.size(); ++i)
            hold(moves.formants[i], phone.formants[i] / throat.size, 0.35f, 0.65f);
        hold(moves.voicing, phone.voicing, 0.15f, 0.85f);
        // Held almost to the end, so the hiss changes colour at the border and hardly glides.
        hold(moves.hissHertz, phone.hissHertz, 0, 0.99f);
        // A plosive is silent until 65% of its span and then bursts from 70 to 80%. Other sounds
        // hiss from 20 to 80%.
        if (phone.plosive) hold(moves.hiss, 0, 0.05f, 0.65f);
        hold(moves.hiss, phone.hiss, phone.plosive ? 0.7f : 0.2f, 0.8f);
        stress.emplace_back(start + span * 0.4f, std::isupper(letter) ? kStressedPitch : 1);
        start += span;
    }

    constexpr float kJitterSeconds = 0.008f;
    const Contour accents(std::move(stress));
    for (float time = 0; time < seconds; time += kJitterSeconds) {
        const float late = time / seconds;
        // Even a smooth voice wavers by 1.5% either way; a roughness of 1 makes it 16.5%.
        const float jitter = 1 + rng.Float(-1, 1) * (0.015f + 0.15f * throat.roughness);
        moves.pitch.emplace_back(
            time, throat.pitch * accents.At(time) * Lerp(1, throat.fall, late * late) * jitter);
    }
    return moves;
}

}  // namespace

Signal Utter(std::string_view phrase, float seconds, const Throat& throat, Rng& rng) {
    const Articulation moves = Articulate(phrase, seconds, throat, rng);

    Signal cords = Tone(Wave::Saw, seconds, Contour(moves.pitch)).Waver(70, throat.roughness * 0.8f, rng);
    // Breath joins before the filters, so it takes on the shape of the mouth like the voice does.
    cords.Add(0, throat.breath, Noise(seconds, rng));
    // Resonant low-passes in a row give each formant its natural level. The high-pass stands for the lips.
    Signal voice = std::move(cords).Shape(Contour(moves.voicing)).HighPass(300, 0.5f);
    constexpr std::array<float, 3> kSharpness{5, 9, 12};
    for (size_t i = 0; i < kSharpness.size(); ++i)
        voice = std::move(voice).LowPass(Contour(moves.formants[i]), kSharpness[i]);
    // A fourth resonance that stays put, moved by the size of the throat alone.
    voice = std::move(voice).LowPass(3500 / throat.size, 12).Drive(throat.strain);

    const Signal hiss =
        Noise(seconds, rng).BandPass(Contour(moves.hissHertz), 2.5f).LowPass(8000).Shape(Contour(moves.hiss));
    constexpr float kHissGain = 2.5f;
    // Added after the formants, so the consonants keep their own colour. The level follows the
    // hiss's own peak, and a phrase of vowels adds none.
    voice.Add(0, hiss.Peak() * kHissGain, hiss);
    return std::move(voice).Swell(0.01f, seconds * 0.2f);
}

}  // namespace bw::synth
