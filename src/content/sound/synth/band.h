#pragma once

#include <string_view>

#include "content/sound/synth/mix.h"

namespace bw::synth {

/// Makes one note.
using Instrument = Signal (*)(float hertz, float seconds, Rng& rng);

Signal Horn(float hertz, float seconds, Rng& rng);
Signal Strings(float hertz, float seconds, Rng& rng);
/// Low strings, bowed short.
Signal Basses(float hertz, float seconds, Rng& rng);
Signal Kettledrum(float hertz, float seconds, Rng& rng);

/// Plays written parts into a mix. Places and lengths are in beats.
class Band {
public:
    Band(Mix& mix, float beatsPerMinute) : mix_(mix), beatSeconds_(60 / beatsPerMinute) {}

    /// `notes` are words such as `D4:1.5` (a name, `b` or `#`, an octave, and a length), `D3+F3+A3:4` for a
    /// chord and `-:2` for a rest. A `|` is only for the reader. Throws std::invalid_argument on anything
    /// else.
    void Play(Instrument instrument, float level, float beat, std::string_view notes);
    /// Four letters to a beat: `X` is an accent, `x` a tap, `r` a roll and `.` a rest.
    void Snare(float level, float beat, std::string_view pattern);

private:
    Mix& mix_;
    float beatSeconds_;
};

}  // namespace bw::synth
