/*
 * Formats numbers and trims or replaces text, without regard to the locale.
 */
#include "engine/core/strings.h"

#include <array>
#include <charconv>

namespace bw {

std::string ToText(double value) {
    if (value == 0) return "0";  // Also minus zero.
    std::array<char, 32> digits{};
    // Seven digits hide the noise of a float widened to double: 0.1f prints as 0.1, not
    // 0.10000000149.
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 7);
    return {digits.data(), result.ptr};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replaced(std::string text, std::string_view part, std::string_view with) {
    // Searching resumes behind the inserted text, so replacing "a" with "aa" ends instead of
    // matching its own output.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
        text.replace(at, part.size(), with);
    }
    return text;
}

}  // namespace bw
