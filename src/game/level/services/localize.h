#pragma once

#include <optional>
#include <string>

#include "engine/platform/language.h"
#include "engine/scene/object.h"
#include "game/common/preference_keys.h"
#include "game/level/services/language_file.h"

namespace bw {

class Label;

/// Keeps the Label of its object in the player's language. The statics are the language of the process.
class Localize final : public Component {
public:
    static constexpr std::string_view STR_LOCALIZATION_KEY = Pref::Locale;
    static constexpr std::string_view STR_LOCALIZATION_PREFIX = "localization/";

    /// The name of the language whose file was loaded last; empty before the first.
    static inline std::string currentLanguage;
    /// `currentLanguage` as it was at the last SetCurrentLanguage or LocalizeText.
    static inline std::string curLanguage;
    static inline LanguageTable CurrentLanguageStrings;
    /// Asks the next physics step of any localised text to load the player's language again.
    static inline bool UpdateLanguage = false;

    std::string localizationKey;

    explicit Localize(std::string key = {}) : localizationKey(std::move(key)) {}

    static const std::string& CurrentLanguage() { return currentLanguage; }
    /// Loads the language of that name, or English when it has no file. A blank name does nothing.
    static void LoadLanguage(std::string_view name);
    /// The stored choice, or else the device's language.
    static Language PlayerLanguage();
    static void SetPlayerLanguage(Language language);
    /// Whether any localised text has been created yet.
    static bool CurrentLanguageHasBeenSet() { return currentLanguageHasBeenSet; }
    /// Loads and stores the language, and rewrites every localised text that is shown.
    static void SetCurrentLanguage(Language language);
    /// The text as its file has it; empty for an unknown key.
    static std::string GetLocalizedString(std::string_view key);

    /// Takes `key` as its own and returns what the label then shows. An unknown key leaves the label alone.
    std::string LocalizeText(const std::optional<std::string>& key);
    /// LocalizeText with the present key.
    std::string UpdateLocale2();
    void UpdateLocale();
    void UpdateCurrentLanguage();

private:
    void OnCreate() override;
    void OnEnabled() override { UpdateCurrentLanguage(); }
    void OnPhysicsStep() override;

    static bool LoadFile(std::string_view language);

    static inline bool currentLanguageHasBeenSet = false;
    static inline std::string loadedPath_;

    Ref<Label> text;
};

}  // namespace bw
