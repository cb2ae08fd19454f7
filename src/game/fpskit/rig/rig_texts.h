#pragma once

#include <string>
#include <string_view>

namespace bw {

/// The words of the rig's HUD under `key` in data/localization, in the player's language.
std::string RigText(std::string_view key);

/// A text made of the rig's words and numbers, ready to be drawn in the player's language.
std::string ReadyToDraw(const std::string& text);

}  // namespace bw
