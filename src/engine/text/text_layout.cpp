/*
 * Sets a text in lines and shrinks it until it fits its box, keeping the results by request. The
 * whole text is shaped once for its advances in ems, which do not depend on size, so each smaller
 * size only repeats the line breaking. The lines are shaped at the end.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <map>

#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace bw {
namespace {

constexpr size_t kKeptLayouts = 1024;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestSize = 2;

/// Any Arabic letter decides it: a translated line may well begin with a Latin name.
bool ReadsRightToLeft(std::u32string_view text) {
    return std::ranges::any_of(text, [](char32_t c) { return c >= 0x0620 && c <= 0x064A; });
}

bool Fits(const std::vector<LineSpan>& lines, float size, const TextRequest& request) {
    // The first line takes one em and each further one 1.25: three lines at size 20 need 70. There
    // must be at least one line, which BreakLines ensures.
    const float ems = 1 + TextLayout::kLineHeight * static_cast<float>(lines.size() - 1);
    return ems * size <= request.height && std::ranges::all_of(lines, [&](const LineSpan& line) {
               return line.width * size <= request.width;
           });
}

TextLayout Compose(const TextRequest& request) {
    FontLibrary& fonts = FontLibrary::Shared();
    const std::u32string text = Utf8::Decode(request.text);
    TextLayout layout{request, request.size, ReadsRightToLeft(text)};
    Typeface typeface = request.typeface;
    if (typeface == Typeface::Stencil && !fonts.FirstFontCovers(text, typeface)) typeface = Typeface::Bold;

    const std::vector<ShapedGlyph> unbroken = fonts.Shape(text, typeface, layout.rightToLeft);
    std::vector<float> advances(text.size());
    // Glyphs come in visual order, but breaking needs reading order. A ligature's whole advance
    // falls on its first character, and the others keep 0.
    for (const ShapedGlyph& glyph : unbroken) advances[glyph.character] += glyph.advance;

    std::vector<LineSpan> spans;
    for (;; layout.size *= kShrinkStep) {
        // The advances are in ems, so the width must be too: 300 at size 24 is 12.5.
        spans = BreakLines(text, advances, request.wraps ? request.width / layout.size : kInfinity);
        // At the smallest size the lines are taken even if they do not fit.
        if (Fits(spans, layout.size, request) || layout.size <= kSmallestSize) break;
    }

    // Reordering works on whole lines, so a text that was broken is shaped again.
    for (const LineSpan& span : spans) {
        const std::u32string_view part = std::u32string_view(text).substr(span.begin, span.end - span.begin);
        TextLayout::Line& line = layout.lines.emplace_back();
        line.glyphs = part.size() == text.size() ? unbroken : fonts.Shape(part, typeface, layout.rightToLeft);
        for (ShapedGlyph& glyph : line.glyphs) {
            // Shape counted from the start of the part.
            glyph.character += static_cast<int>(span.begin);
            line.width += glyph.advance;
        }
    }
    return layout;
}

}  // namespace

std::shared_ptr<const TextLayout> LayOutText(const TextRequest& request) {
    static std::map<TextRequest, std::shared_ptr<const TextLayout>> kept;
    if (const auto found = kept.find(request); found != kept.end()) return found->second;
    // Callers that still hold a layout keep it alive through their shared pointer.
    if (kept.size() >= kKeptLayouts) kept.clear();
    return kept[request] = std::make_shared<const TextLayout>(Compose(request));
}

}  // namespace bw
