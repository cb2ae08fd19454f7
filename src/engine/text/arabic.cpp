#include "engine/text/arabic.h"

#include "engine/text/utf8.h"

namespace bw {
namespace {

constexpr char32_t kEasternZero = 0x0660;

/// The short vowels, nunation, doubling and rest marks, and the dagger alif. The hamza and madda marks
/// are not among them: they belong to the spelling.
bool IsDiacritic(char32_t character) {
    return (character >= 0x064B && character <= 0x0652) || character == 0x0670;
}

bool IsLatinLetter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

}  // namespace

std::string PrepareArabic(std::string_view text, Diacritics diacritics, Digits digits) {
    std::u32string characters = Utf8::Decode(text);
    if (diacritics == Diacritics::Drop) std::erase_if(characters, IsDiacritic);
    if (digits == Digits::Eastern) {
        // The digits of a Latin name, such as the key F1, stay as they are printed on it.
        bool inLatinName = false;
        for (char32_t& character : characters) {
            const bool digit = character >= U'0' && character <= U'9';
            if (digit && !inLatinName) character += kEasternZero - U'0';
            inLatinName = IsLatinLetter(character) || (digit && inLatinName);
        }
    }
    return Utf8::Encode(characters);
}

}  // namespace bw
