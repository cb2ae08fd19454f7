#pragma once

#include <string_view>

#include "content/sound/synth/signal.h"

namespace bw::synth {

/// Who speaks, and in what state.
struct Throat {
    float pitch = 130;       ///< At the start of a phrase.
    float fall = 0.8f;       ///< The pitch at its end, as a share of that; above 1 asks a question.
    float roughness = 0.1f;  ///< 0 is clear; 1 is a growl.
    float breath = 0.1f;
    float strain = 1.5f;  ///< Saturation; a shout is about 3.
    float size = 1;       ///< Of the mouth and throat, beside a man's.
};

/// Says a phrase in exactly `seconds`. It is spelled by sound, one letter each: the vowels `aeiou` and `@`
/// (as in "sofa"), the consonants `bdfghklmnprstvwyz`, `c` as in "shoe" and `x` as in "loch", and the space
/// for a pause. A capital vowel is stressed. Throws std::invalid_argument on any other letter.
Signal Utter(std::string_view phrase, float seconds, const Throat& throat, Rng& rng);

}  // namespace bw::synth
