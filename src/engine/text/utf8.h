#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8. Each byte that belongs to no well-formed character counts as one replacement mark.
namespace bw::Utf8 {

inline constexpr char32_t kReplacementMark = U'\uFFFD';

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In characters.
int Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view First(std::string_view text, int count);

}  // namespace bw::Utf8
