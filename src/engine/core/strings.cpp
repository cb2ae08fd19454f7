#include "engine/core/strings.h"

#include <array>
#include <charconv>

namespace bw {

std::string ToText(double value) {
    if (value == 0) return "0";  // Also minus zero.
    std::array<char, 32> digits{};
    const auto result = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 7);
    return {digits.data(), result.ptr};
}

}  // namespace bw
