#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_library.h"

namespace bw {

/// A text and the room it has. All lengths share one unit.
struct TextRequest {
    std::string text;
    Typeface typeface = Typeface::Plain;
    float size = 24;  ///< To the em, at most.
    float width = kInfinity;
    float height = kInfinity;
    bool wraps = true;

    auto operator<=>(const TextRequest&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads <=>
};

/// A text set in lines, at the largest size up to the one asked for at which it fits.
struct TextLayout {
    static constexpr float kLineHeight = 1.25f;  ///< In ems.
    static constexpr float kBaseline = 0.985f;   ///< In ems below a line's top; it centres the capitals.

    struct Line {
        std::vector<ShapedGlyph> glyphs;  ///< Their `character` counts from the start of the text.
        float width = 0;                  ///< In ems.
    };

    TextRequest request;
    float size = 0;
    bool rightToLeft = false;
    std::vector<Line> lines;
};

/// Recent layouts are kept, so asking again costs a look-up. A stencil text with letters that the
/// stencil font lacks is set wholly in bold, rather than in a mixture.
std::shared_ptr<const TextLayout> LayOutText(const TextRequest& request);

}  // namespace bw
