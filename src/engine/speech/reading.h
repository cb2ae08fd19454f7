#pragma once

#include <string>

#include "engine/audio/sound.h"

namespace bw {

/// An English text as a sound; none when there is nothing to say. It takes longer than a frame, and
/// only one thread at a time may call it.
SoundPtr ReadAloud(std::string text);

}  // namespace bw
