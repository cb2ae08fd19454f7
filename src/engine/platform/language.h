#pragma once

#include <array>
#include <string_view>

namespace bw {

/// Profiles store these numbers.
enum class Language {
    Other = 0,
    Arabic = 1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
};

struct LanguageFacts {
    Language language;
    std::string_view name;  ///< In English.
    std::string_view code;  ///< ISO 639-1.
};

inline constexpr std::array<LanguageFacts, 11> kLanguages{{
    {Language::Arabic, "Arabic", "ar"},
    {Language::Chinese, "Chinese", "zh"},
    {Language::English, "English", "en"},
    {Language::French, "French", "fr"},
    {Language::German, "German", "de"},
    {Language::Italian, "Italian", "it"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::Portuguese, "Portuguese", "pt"},
    {Language::Russian, "Russian", "ru"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Turkish, "Turkish", "tr"},
}};

/// "Other" for any number that is not listed.
std::string_view NameOf(Language language);
/// The language of a locale name such as "pt_BR.UTF-8". "C", "POSIX" and no name at all are English.
Language LanguageOfLocale(std::string_view locale);

}  // namespace bw
