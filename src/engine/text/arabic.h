#pragma once

#include <string>
#include <string_view>

namespace bw {

enum class Diacritics { Drop, Keep };
enum class Digits { Western, Eastern };

/// Readies Arabic text for a label. The result stays in reading order and in plain letters: text layout
/// alone joins and reorders them, line by line. So the result can be cut, wrapped and prepared again.
std::string PrepareArabic(std::string_view text, Diacritics diacritics = Diacritics::Keep,
                          Digits digits = Digits::Eastern);

}  // namespace bw
