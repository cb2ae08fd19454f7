#pragma once

namespace bw {

/// Each is a list of installed fonts; a character comes from the first that has it.
enum class Typeface { Plain, Bold, Stencil };

/// Whether some font of the typeface can draw the character. Loads the fonts.
bool HasGlyph(char32_t character, Typeface typeface = Typeface::Plain);

}  // namespace bw
