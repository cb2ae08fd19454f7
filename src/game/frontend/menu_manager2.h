#pragma once

#include "engine/platform/language.h"
#include "engine/scene/object.h"

namespace bw {

/// The language panel of the first scene. It stays only for a player who has not chosen yet and whose
/// device is not in English. Two seconds after it closes, the FadeCanvas above it is switched on.
class MenuManager2 final : public Component {
public:
    Ref<Object> TextPanel;  ///< Shown in its place.

    /// Stores the language as the player's choice and shows every text in it.
    static void Choose(Language language);

    /// Draws the picture smaller on screens of three particular sizes.
    void ScreenResolution();
    void DeativeLanguagePanel();
    void FadeCanvasEnable();
    /// Arabic until the player has chosen.
    void Setarab();
    /// The one choice that leaves the panel open.
    void SetArab() { Choose(Language::Arabic); }

    void SetEnglish() { ChooseAndClose(Language::English); }
    void SetArabic() { ChooseAndClose(Language::Arabic); }
    void SetItalian() { ChooseAndClose(Language::Italian); }
    void SetJapanese() { ChooseAndClose(Language::Japanese); }
    void SetRussian() { ChooseAndClose(Language::Russian); }
    void SetGerman() { ChooseAndClose(Language::German); }
    void SetFrench() { ChooseAndClose(Language::French); }
    void SetTurkish() { ChooseAndClose(Language::Turkish); }
    void SetSpanish() { ChooseAndClose(Language::Spanish); }
    void SetChinese() { ChooseAndClose(Language::Chinese); }
    void SetBrazilian() { ChooseAndClose(Language::Portuguese); }

private:
    void OnCreate() override;

    void ChooseAndClose(Language language);
};

}  // namespace bw
