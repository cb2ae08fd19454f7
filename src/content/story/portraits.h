#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

namespace bw {

/// Who can speak in a briefing.
enum class Speaker { Hart, Avery, Ruiz, Strahl, Lindqvist };
inline constexpr int kSpeakerCount = 5;

/// Head and shoulders on a square.
SpritePtr PortraitOf(Speaker speaker);
/// The text key of the speaker's rank and name.
std::string_view NameKeyOf(Speaker speaker);

}  // namespace bw
