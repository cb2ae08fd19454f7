/*
 * Converts between UTF-8 and code points without ever failing: whatever is malformed becomes the
 * replacement mark. Counting and cutting go through the same reader as decoding, so they agree on
 * what one character is.
 */
#include "engine/text/utf8.h"

#include <array>

namespace bw::Utf8 {
namespace {

/// By the number of continuation bytes.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Removes the first character from a text that is not empty.
char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // A faulty sequence costs only its first byte, and reading resumes at the next. The bytes E2
    // 82 41 give two marks and an A.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return kReplacementMark;
    char32_t code = lead - kLeadBits[more];
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) return kReplacementMark;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses codes written longer than needed, such as C0 80 for zero, as well as surrogates and
    // values past the last code point.
    if (code < kSmallest[more] || !IsCharacter(code)) return kReplacementMark;
    text.remove_prefix(more);
    return code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = kReplacementMark;
        // Looks for the longest form the code needs: 0x20AC is below 0x10000 but not below 0x800,
        // so two bytes follow the lead.
        int more = 3;
        while (code < kSmallest[more]) --more;
        text += static_cast<char>(kLeadBits[more] | code >> 6 * more);
        while (more-- > 0) text += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
    }
    return text;
}

int Length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) Take(text);
    return count;
}

// Never cuts inside a valid character. A count of zero or less gives an empty view, and one too
// large gives the whole text.
std::string_view First(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace bw::Utf8
