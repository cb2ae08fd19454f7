/*
 * Answers from the shared font library, built on its first use.
 */
#include "engine/text/typeface.h"

#include "engine/text/font_library.h"

namespace bw {

bool HasGlyph(char32_t character, Typeface typeface) {
    return FontLibrary::Shared().Has(character, typeface);
}

}  // namespace bw
