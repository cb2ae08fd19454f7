#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/text/typeface.h"

namespace bw {

/// One glyph of one of a library's fonts.
struct GlyphId {
    int font = 0;
    unsigned index = 0;

    auto operator<=>(const GlyphId&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads <=>
};

/// Lengths are ems, from the start of the line's baseline.
struct ShapedGlyph {
    GlyphId id;
    Vec2 position;
    float advance = 0;
    int character = 0;  ///< The first character of the line that it stands for.
};

/// White, with the coverage as alpha.
struct GlyphPicture {
    Bitmap bitmap;
    IVec2 corner;  ///< Of its lower left, in pixels from the pen.
};

/// The installed fonts behind the typefaces: it picks, shapes and rasterises. A font is opened when it
/// is first needed; a missing one is one warning, and the next in its list takes its place.
class FontLibrary {
public:
    struct FontName {
        std::string family;
        std::string style;
        bool thickened = false;  ///< Stands in for a bold style that the family lacks.
    };
    /// In the order of Typeface.
    using FontLists = std::array<std::vector<FontName>, 3>;

    explicit FontLibrary(const FontLists& lists);
    ~FontLibrary();

    /// The game's own fonts.
    static FontLibrary& Shared();

    bool Has(char32_t character, Typeface typeface);
    /// Whether the typeface's first font has all the visible characters.
    bool FirstFontCovers(std::u32string_view text, Typeface typeface);
    /// Joins and reorders one line. The glyphs come from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, Typeface typeface, bool rightToLeft);
    /// `shift` moves it right by a part of a pixel; `spread` widens it by so many pixels all round.
    GlyphPicture Rasterize(GlyphId glyph, float pixelsPerEm, float shift, float spread);

private:
    class Fonts;

    std::unique_ptr<Fonts> fonts_;
};

}  // namespace bw
