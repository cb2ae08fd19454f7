#pragma once

#include <string_view>

/// Reads English aloud, above the other sounds. Without a SoundOutput it does nothing.
namespace bw::Speech {

/// Returns at once; the voice starts a few frames later, in place of any line still being spoken.
void Speak(std::string_view text);
/// Also drops a line that has not begun. A scene load does the same.
void Silence();

}  // namespace bw::Speech
