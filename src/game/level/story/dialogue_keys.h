#pragma once

#include <string_view>

namespace bw {

/// How many different lines the level's briefing has. Throws std::out_of_range unless IsLevel.
int DialogueLineCount(int level);
/// The text key of a line, counted from 0; past the last line, the last one's.
std::string_view DialogueKey(int level, int line);

}  // namespace bw
