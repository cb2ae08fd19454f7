/*
 * Fills lines greedily with pieces that cannot be broken, starting a new line when the next piece
 * would make the current one too wide. The advances need one entry per character, in the same unit
 * as the width.
 */
#include "engine/text/line_breaks.h"

#include <numeric>

namespace bw {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" ,.!?:;)%»、。，．！？：；）」』】》…ー々・ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(«（「『【《";

bool IsEastAsian(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// A blank counts as a character that may not come first, so a row of blanks stays with the word
// before it.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before == U'-' || IsEastAsian(before) || IsEastAsian(after);
}

/// Where the unbreakable piece that begins at `from` ends.
size_t EndOfPiece(std::u32string_view text, size_t from) {
    size_t end = from + 1;
    while (end < text.size() && text[end] != U'\n' && !MayBreakBetween(text[end - 1], text[end])) ++end;
    return end;
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const float> advances, float width) {
    const auto measure = [&](size_t begin, size_t end) {
        while (end > begin && text[end - 1] == U' ') --end;
        return LineSpan{begin, end, std::accumulate(advances.data() + begin, advances.data() + end, 0.0f)};
    };

    std::vector<LineSpan> lines;
    size_t begin = 0;
    size_t end = 0;
    while (end < text.size()) {
        if (text[end] == U'\n') {
            lines.push_back(measure(begin, end));
            begin = ++end;
            continue;
        }
        const size_t next = EndOfPiece(text, end);
        // The first test keeps a piece that is too wide from leaving an empty line before it. With
        // advances of 1 and a width of 4, "ab cd" gives "ab" and "cd".
        if (end > begin && measure(begin, next).width > width) {
            lines.push_back(measure(begin, end));
            begin = end;
        }
        end = next;
    }
    // Runs for empty text too, so there is at least one line. Text that ends in a line feed gets
    // an empty last line.
    lines.push_back(measure(begin, end));
    return lines;
}

}  // namespace bw
