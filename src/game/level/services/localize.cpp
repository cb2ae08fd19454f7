/*
 * Loads one language's table of texts and writes the entry for each component's key into its
 * Label. The table, its path and the language name are static, so a switch made through one
 * component reaches the others on the roster. SetCurrentLanguage loads the file, stores the choice
 * and then rewrites the labels, in that order, because UpdateLocale reads the table just loaded.
 * The first component created starts this off.
 */
#include "game/level/services/localize.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/text/arabic.h"
#include "engine/ui/label.h"
#include "engine/ui/roster.h"

namespace bw {

bool Localize::LoadFile(std::string_view language) {
    const std::string name = Concat(STR_LOCALIZATION_PREFIX, language, ".txt");
    std::string path = Resources::PathOf(name);
    if (path == loadedPath_) return true;  // Every text asks each time it is shown.

    const std::optional<std::string> contents = Resources::Read(name);
    if (!contents) return false;
    // The path is recorded only once the table is replaced, so a failed read keeps the former
    // table and is tried again at the next call.
    CurrentLanguageStrings = ParseLanguageFile(*contents, path);
    loadedPath_ = std::move(path);
    return true;
}

void Localize::LoadLanguage(std::string_view name) {
    if (Trimmed(name).empty()) return;
    currentLanguage = name;
    if (LoadFile(currentLanguage)) return;

    Log::WarningOnce("Missing locale '", currentLanguage, "', loading English.");
    currentLanguage = NameOf(Language::English);
    if (LoadFile(currentLanguage)) return;
    Log::WriteOnce(Log::Level::Error, Concat("Locale Language '", currentLanguage, "' not found!"));
}

Language Localize::PlayerLanguage() {
    return static_cast<Language>(
        Preferences::ReadInt(STR_LOCALIZATION_KEY, static_cast<int>(Device::UserLanguage())));
}

void Localize::SetPlayerLanguage(Language language) {
    const int number = static_cast<int>(language);
    // The fallback `~number` differs from every `number`, so a missing entry is not taken for a
    // stored one: for 0 it is -1, and 0 is written.
    if (Preferences::ReadInt(STR_LOCALIZATION_KEY, ~number) == number) return;  // Saving waits for the disk.
    Preferences::WriteInt(STR_LOCALIZATION_KEY, number);
    Preferences::Save();
}

void Localize::SetCurrentLanguage(Language language) {
    LoadLanguage(NameOf(language));
    curLanguage = currentLanguage;
    SetPlayerLanguage(language);
    for (const Ref<Localize>& shown : Roster<Localize>::Live()) shown->UpdateLocale();
}

std::string Localize::GetLocalizedString(std::string_view key) {
    const auto found = CurrentLanguageStrings.find(key);
    return found != CurrentLanguageStrings.end() ? found->second : std::string();
}

std::string Localize::LocalizeText(const std::optional<std::string>& key) {
    // No key becomes an empty one, at which UpdateLocale returns early; the label keeps its text
    // while the caller gets the placeholder.
    localizationKey = key.value_or("");
    const std::string shown = UpdateLocale2();
    return key ? shown : "EMPTY STRING";
}

std::string Localize::UpdateLocale2() {
    text = Get<Label>();
    curLanguage = currentLanguage;
    UpdateLocale();
    return text->text();
}

void Localize::UpdateLocale() {
    if (!text || localizationKey.empty()) return;
    const auto found = CurrentLanguageStrings.find(localizationKey);
    if (found == CurrentLanguageStrings.end()) return;
    // An entry takes one line of its file, so a break inside it is written there as a backslash
    // and an n.
    const std::string lines = Replaced(found->second, "\\n", "\n");
    text->SetText(currentLanguage == NameOf(Language::Arabic) ? PrepareArabic(lines) : lines);
}

void Localize::UpdateCurrentLanguage() {
    SetCurrentLanguage(PlayerLanguage());
    UpdateLocale();
}

void Localize::OnCreate() {
    Roster<Localize>::Join(*this);
    text = Get<Label>();
    if (!std::exchange(currentLanguageHasBeenSet, true)) SetCurrentLanguage(PlayerLanguage());
    UpdateLocale();
}

void Localize::OnPhysicsStep() {
    // The flag is shared: the first component to step clears it, and its reload serves the others.
    if (std::exchange(UpdateLanguage, false)) UpdateCurrentLanguage();
}

}  // namespace bw
