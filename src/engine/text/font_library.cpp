/*
 * Finds installed fonts through Fontconfig, shapes lines with Raqm and draws glyphs with FreeType.
 * A typeface is an ordered list of font numbers, and each character goes to the first font in it
 * that has a glyph for it. Shaping works in ems at one fixed size and yields glyph ids that carry
 * the font number, which rasterising later uses to draw at the real pixel size. Both use the same
 * opened faces, so each sets the size it needs first.
 */
#include "engine/text/font_library.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <raqm.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace bw {
namespace {

/// Lines are shaped unhinted at this size, so that one layout serves every screen.
constexpr int kShapingPixels = 256;
// FreeType counts lengths in 64ths of a pixel, so 1.5 pixels are 96.
constexpr float kSubpixels = 64;
constexpr float kThickeningEms = 0.025f;

// The deleter is a stateless lambda type, so the pointer stays the size of a raw one. It is not
// called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* thing) { Release(thing); })>;

long ToSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

const FcChar8* Bytes(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

/// Null when no such font is installed.
FT_Face OpenFace(FT_Library library, const FontLibrary::FontName& name) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, Bytes(name.family));
    FcPatternAddString(wanted.get(), FC_STYLE, Bytes(name.style));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // Listing returns only fonts that match family and style. Fontconfig's matching call would
    // offer a substitute, and a missing font would go unnoticed.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), fields.get()));
    if (!found || found->nfont == 0) return nullptr;

    // The string belongs to the pattern, so the face must be opened while the found set is alive.
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    return FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0 ? face : nullptr;
}

// Replaces the glyph by its outer border, freeing the old one. If no stroker can be made, the
// glyph stays as it was.
void Widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // FreeType gives the top edge, measured upwards from the baseline. A top of 10 and a height of
    // 12 put the lower edge at -2.
    GlyphPicture picture{Bitmap(width, height, kWhite), {glyph.left, glyph.top - height}};
    for (int y = 0; y < height; ++y) {
        // Rows lie a pitch apart, which may be more than the width.
        for (int x = 0; x < width; ++x)
            picture.bitmap.at(x, y).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    }
    return picture;
}

}  // namespace

// Numbers the fonts through all lists in turn and opens them on demand. A font named in two lists
// gets two numbers and is opened separately for each. The shared library's stencil list, for
// example, holds 4, 5 and 6, after two fonts each for plain and bold.
class FontLibrary::Fonts {
public:
    explicit Fonts(const FontLists& lists) {
        FT_Init_FreeType(&library_);
        for (size_t typeface = 0; typeface < lists.size(); ++typeface) {
            for (const FontName& name : lists[typeface]) {
                lists_[typeface].push_back(static_cast<int>(fonts_.size()));
                fonts_.push_back({name});
            }
        }
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    // This also closes every face opened from the library, so the faces need no release of their
    // own.
    ~Fonts() { FT_Done_FreeType(library_); }

    FT_Library library() const { return library_; }
    const std::vector<int>& list(Typeface typeface) const { return lists_[static_cast<size_t>(typeface)]; }
    bool thickened(int font) const { return fonts_[font].name.thickened; }

    /// Null when the font is missing.
    FT_Face Face(int font) {
        // An empty optional means not yet tried, and a null face means tried and missing. So a
        // missing font is searched for only once.
        Font& entry = fonts_[font];
        if (!entry.face) {
            entry.face = OpenFace(library_, entry.name);
            if (!*entry.face) {
                Log::WarningOnce("The font ", entry.name.family,
                                 " is not installed; some text will look wrong.");
            }
        }
        return *entry.face;
    }

    bool Has(int font, char32_t character) {
        // FreeType returns index 0 for a character that the font lacks.
        return Face(font) && FT_Get_Char_Index(Face(font), character) != 0;
    }

    std::optional<int> FontFor(char32_t character, Typeface typeface) {
        for (const int font : list(typeface)) {
            if (Has(font, character)) return font;
        }
        return std::nullopt;
    }

private:
    struct Font {
        FontName name;
        std::optional<FT_Face> face;
    };

    FT_Library library_ = nullptr;
    std::vector<Font> fonts_;
    std::array<std::vector<int>, 3> lists_;
};

FontLibrary::FontLibrary(const FontLists& lists) : fonts_(std::make_unique<Fonts>(lists)) {}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library([] {
        const FontName plain{"DejaVu Sans", "Book"};
        const FontName bold{"DejaVu Sans", "Bold"};
        const FontName stencil{"Allerta", "Stencil"};
        const FontName eastAsian{"WenQuanYi Micro Hei", "Regular"};
        // The same font file serves as bold, with its outlines thickened when drawn.
        const FontName boldEastAsian{eastAsian.family, eastAsian.style, true};
        return FontLists{{{plain, eastAsian}, {bold, boldEastAsian}, {stencil, bold, boldEastAsian}}};
    }());
    return library;
}

bool FontLibrary::Has(char32_t character, Typeface typeface) {
    return fonts_->FontFor(character, typeface).has_value();
}

bool FontLibrary::FirstFontCovers(std::u32string_view text, Typeface typeface) {
    // Throws if the typeface's list is empty. Control characters pass below because Shape turns
    // them into blanks.
    const int first = fonts_->list(typeface).at(0);
    return std::ranges::all_of(text, [&](char32_t c) { return c < U' ' || fonts_->Has(first, c); });
}

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view line, Typeface typeface, bool rightToLeft) {
    std::vector<std::uint32_t> characters(line.begin(), line.end());
    std::vector<int> fontOf;
    for (std::uint32_t& character : characters) {
        if (character < U' ') character = U' ';
        if (!Has(character, typeface)) character = Utf8::kReplacementMark;
        std::optional<int> font = fonts_->FontFor(character, typeface);
        // If even the replacement mark has no font, one that has a blank takes the character and
        // shows its missing-glyph shape. Without that either, the line has no glyphs.
        if (!font) font = fonts_->FontFor(U' ', typeface);
        if (!font) return {};
        fontOf.push_back(*font);
    }
    if (characters.empty()) return {};

    const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Hands over each run of equal fonts as one range: fonts 0, 0, 1, 1, 0 give three ranges, of
    // 2, 2 and 1 characters. Layout fails if a character has no face.
    for (size_t start = 0, end = 0; start < fontOf.size(); start = end) {
        while (end < fontOf.size() && fontOf[end] == fontOf[start]) ++end;
        FT_Face face = fonts_->Face(fontOf[start]);
        // Needed each time, since Rasterize leaves its own size on the face.
        FT_Set_Pixel_Sizes(face, 0, kShapingPixels);
        raqm_set_freetype_face_range(shaper.get(), face, start, end - start);
    }
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    // An em is 256 × 64 = 16384 units here, so an advance of 8192 becomes 0.5.
    constexpr float kEm = kShapingPixels * kSubpixels;
    std::vector<ShapedGlyph> glyphs;
    float pen = 0;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        const float advance = static_cast<float>(glyph.x_advance) / kEm;
        const Vec2 position = Vec2{pen, 0} + Vec2{glyph.x_offset, glyph.y_offset} / kEm;
        // The cluster is an index into the line's characters, and so into fontOf too. A ligature
        // names the first character it covers.
        glyphs.push_back(
            {{fontOf[glyph.cluster], glyph.index}, position, advance, static_cast<int>(glyph.cluster)});
        pen += advance;
    }
    return glyphs;
}

GlyphPicture FontLibrary::Rasterize(GlyphId glyph, float pixelsPerEm, float shift, float spread) {
    FT_Face face = fonts_->Face(glyph.font);
    // At 72 dots per inch a point is a pixel, so this size is in pixels, and fractions are kept.
    FT_Set_Char_Size(face, 0, ToSubpixels(pixelsPerEm), 72, 72);
    // Light hinting snaps heights to pixels and leaves widths as they were shaped.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    if (fonts_->thickened(glyph.font)) {
        // At 40 pixels to the em this adds 1 pixel of weight. The advances from Shape do not
        // include it.
        FT_Outline_Embolden(&face->glyph->outline, ToSubpixels(pixelsPerEm * kThickeningEms));
    }
    // Comes after loading, so that hinting has no say in the shift.
    FT_Outline_Translate(&face->glyph->outline, ToSubpixels(shift), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (spread > 0) Widen(fonts_->library(), shape, spread);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // On success the call above has freed the outline and put a bitmap in its place; on failure it
    // leaves the outline. Taking ownership only now frees the right one in both cases.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(shape);
    return drawn ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture{};
}

}  // namespace bw
