/*
 * Turns written parts into sound. Play splits a part into words, PitchOf converts each note's name
 * to hertz, and an instrument function renders it as a Signal that is added at the right second.
 * The bowed and blown instruments build on Section, while the drums are made from rings and noise.
 */
#include "content/sound/synth/band.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/strings.h"

namespace bw::synth {
namespace {

float PitchOf(const std::string& note) {
    // A letter's place in this string is its number of semitones above C, with blanks for the
    // black keys. D4 gives 2 - 9 = -7 from A4, about 293.7 hertz; Bb3 gives 11 - 1 - 9 - 12 = -11,
    // about 233.1.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t step = note.size() < 2 ? std::string_view::npos : kScale.find(note[0]);
    if (step == std::string_view::npos) throw std::invalid_argument(Concat("\"", note, "\" is not a note"));
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int aboveA4 = static_cast<int>(step) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

/// Several players, none quite in tune or steady.
Signal Section(int players, float hertz, float seconds, float unsteadiness, Rng& rng) {
    Signal section;
    for (int player = 0; player < players; ++player) {
        std::vector<Vec2> pitch;
        // Each player gets a new random pitch every 0.09 seconds and starts up to 0.012 late. An
        // unsteadiness of 0.004 strays at most 1.76 hertz from 440.
        for (float time = 0; time < seconds; time += 0.09f)
            pitch.emplace_back(time, hertz * (1 + rng.Float(-1, 1) * unsteadiness));
        section.Add(rng.Float(0, 0.012f), 1, Tone(Wave::Saw, seconds, Contour(std::move(pitch))));
    }
    return section;
}

}  // namespace

Signal Horn(float hertz, float seconds, Rng& rng) {
    // The filter opens fast and then settles, which gives the brassy attack. The last point lies
    // 0.3 after the note's length, so the times stay in order even for very short notes.
    const Contour blare{{0, hertz}, {0.07f, hertz * 4.2f}, {0.3f, hertz * 3}, {seconds + 0.3f, hertz * 2}};
    return Section(2, hertz, seconds + 0.06f, 0.004f, rng).LowPass(blare, 0.9f).Swell(0.04f, 0.12f);
}

Signal Strings(float hertz, float seconds, Rng& rng) {
    // Sounds 0.4 seconds longer than written, so that one chord melts into the next.
    return Section(3, hertz, seconds + 0.4f, 0.008f, rng).LowPass(1500).Swell(0.4f, 0.6f);
}

Signal Basses(float hertz, float seconds, Rng& rng) {
    return Section(2, hertz, seconds, 0.004f, rng)
        .LowPass({{0, 900}, {0.25f, 380}})
        .Swell(0.015f, seconds * 0.6f);
}

Signal Kettledrum(float hertz, float /*seconds*/, Rng& rng) {
    Signal drum = Ring(1.6f, hertz, {1, 1.5f, 1.98f, 2.44f, 2.94f});
    drum.Add(0, 1, Noise(0.12f, rng).LowPass(500).Decay());
    return drum;
}

void Band::Play(Instrument instrument, float level, float beat, std::string_view notes) {
    std::istringstream words{std::string(notes)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const size_t colon = word.find(':');
        // Without a colon, `colon` + 1 wraps to 0 and the whole word is read as a number, so `D4`
        // alone throws.
        const float beats = std::stof(word.substr(colon + 1));
        std::istringstream chord(word.substr(0, colon));
        // All notes of a chord start on the same beat. A `-` ends the loop at once, yet the beat
        // below still moves on.
        for (std::string note; std::getline(chord, note, '+') && note != "-";) {
            mix_.Add(beat * beatSeconds_, level, instrument(PitchOf(note), beats * beatSeconds_, mix_.rng));
        }
        beat += beats;
    }
}

void Band::Snare(float level, float beat, std::string_view pattern) {
    const auto hit = [&](float at, float strength) {
        const float time = at * beatSeconds_, loudness = level * strength * mix_.rng.Float(0.85f, 1);
        mix_.Burst(time, loudness, 3200, 0.2f, 0.5f);
        mix_.Add(time, loudness * 0.6f, Ring(0.1f, 190, {1, 1.74f}));
    };
    for (const char letter : pattern) {
        if (letter == 'X' || letter == 'x') hit(beat, letter == 'X' ? 1 : 0.5f);
        if (letter == 'r') {
            // Three hits a twelfth of a beat apart fill the letter's quarter beat exactly, so
            // `rrrr` is one even roll of twelve.
            for (const float third : {0.0f, 1.0f, 2.0f}) hit(beat + third / 12, 0.3f);
        }
        beat += 0.25f;
    }
}

}  // namespace bw::synth
