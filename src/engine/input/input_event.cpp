/*
 * Finds a key's label by its place in the Key enum, so both tables must keep the order of the
 * enumerators.
 */
#include "engine/input/input_event.h"

#include <array>

namespace bw {

std::string_view KeyLabel(Key key) {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    static constexpr std::array kNames{"Enter", "Esc",   "Bksp",  "Tab",   "Space", "Up",   "Down",
                                       "Left",  "Right", "Shift", "Shift", "Ctrl",  "Ctrl", "Alt",
                                       "Alt",   "F1",    "F2",    "\\",    "Ins",   "Del",  "End",
                                       "Back",  "LMB",   "RMB",   "MMB"};
    // Stops the build when a key is added without a name, but cannot notice swapped names.
    static_assert(kNames.size() == static_cast<size_t>(Key::Count) - static_cast<size_t>(Key::Enter));

    if (key == Key::None) return {};
    const auto index = static_cast<size_t>(key) - static_cast<size_t>(Key::A);
    // Digit1 has index 26 and gives "1"; Enter has 36 and gives kNames[0].
    return index < kCharacters.size() ? kCharacters.substr(index, 1) : kNames.at(index - kCharacters.size());
}

}  // namespace bw
