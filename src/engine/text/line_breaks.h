#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace bw {

/// A run of characters, without the blanks at which it was broken.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

/// Fills lines of at most `width`, given each character's advance. Lines break at line feeds, after
/// blanks and hyphens, and between Chinese and Japanese characters, but never before closing marks. A
/// word is never split: one that is too long makes its line too wide.
std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const float> advances, float width);

}  // namespace bw
