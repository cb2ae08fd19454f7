/*
 * Decides at the first scene whether the player must be asked for a language. If not, the panel
 * closes at once; otherwise it stays in Arabic until a button stores a choice. Closing it by
 * either route starts the timer that switches on the FadeCanvas.
 */
#include "game/frontend/menu_manager2.h"

#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "game/common/preference_keys.h"
#include "game/frontend/fade_canvas.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

constexpr float kStartPanelSeconds = 2;

// A screen must match exactly; others keep their size. No picture here equals a listed screen, so
// one reduction can't lead to another.
const struct {
    IVec2 screen;
    IVec2 picture;
} kLoweredSizes[] = {{{1280, 720}, {1024, 576}}, {{1920, 1000}, {1600, 900}}, {{2560, 1440}, {1920, 1080}}};

void SwitchTo(Language language) {
    Localize::SetCurrentLanguage(language);
    Localize::UpdateLanguage = true;
}

}  // namespace

void MenuManager2::OnCreate() {
    ScreenResolution();
    if (Preferences::ReadInt(Pref::LanguageIsSet) == 1 || Device::UserLanguage() == Language::English) {
        DeativeLanguagePanel();
    } else {
        // Switches the language without storing a choice, so the panel comes back next time if the
        // player leaves without choosing.
        Setarab();
    }
    Display::SetKeptAwake(true);
}

void MenuManager2::ScreenResolution() {
    for (const auto& [screen, picture] : kLoweredSizes) {
        if (Display::Size() == screen) Display::SetRenderSize(picture);
    }
}

void MenuManager2::DeativeLanguagePanel() {
    object().SetActive(false);
    TextPanel->SetActive(true);
    // Scheduled after this object is switched off, so the call has to fire on an inactive object.
    Schedule(&MenuManager2::FadeCanvasEnable, kStartPanelSeconds);
}

void MenuManager2::FadeCanvasEnable() {
    object().GetUpward<FadeCanvas>()->SetEnabled(true);
}

void MenuManager2::Setarab() {
    SwitchTo(Language::Arabic);
}

void MenuManager2::Choose(Language language) {
    Preferences::WriteInt(Pref::LanguageIsSet, 1);
    SwitchTo(language);
}

void MenuManager2::ChooseAndClose(Language language) {
    Choose(language);
    DeativeLanguagePanel();
}

}  // namespace bw
