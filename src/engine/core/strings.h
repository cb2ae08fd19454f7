#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace bw {

/// Up to seven significant digits; a whole number has no decimals.
std::string ToText(double value);
std::string ToText(std::integral auto value) {
    return std::to_string(value);
}
inline std::string ToText(char value) {
    return std::string(1, value);
}
inline std::string ToText(std::string_view value) {
    return std::string(value);
}

/// Without the white space at its ends.
std::string_view Trimmed(std::string_view text);

/// With `with` in place of every `part`, which must not be empty.
std::string Replaced(std::string text, std::string_view part, std::string_view with);

/// The texts of all the arguments, one after another.
std::string Concat(const auto&... pieces) {
    std::string text;
    ((text += ToText(pieces)), ...);
    return text;
}

}  // namespace bw
