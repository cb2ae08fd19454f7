#pragma once

#include <string_view>

namespace bw {

inline constexpr std::string_view kSkirmishScene = "Skirmish";

/// The practice yard with an ally, and a squad of ten to be killed. Its officer calls two more when he sees
/// the player, and two more come when the player passes between the covers.
void BuildSkirmish();

}  // namespace bw
