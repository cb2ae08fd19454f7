/*
 * Looks languages up in kLanguages by number or by code.
 */
#include "engine/platform/language.h"

#include <algorithm>

namespace bw {

std::string_view NameOf(Language language) {
    const auto* found = std::ranges::find(kLanguages, language, &LanguageFacts::language);
    return found != kLanguages.end() ? found->name : "Other";
}

Language LanguageOfLocale(std::string_view locale) {
    // Without a separator find_first_of gives npos, and substr keeps the whole name. The match
    // below is case-sensitive, so "PT" gives Other.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return Language::English;
    const auto* found = std::ranges::find(kLanguages, code, &LanguageFacts::code);
    return found != kLanguages.end() ? found->language : Language::Other;
}

}  // namespace bw
