/*
 * Builds the language choice twice from one table. On the start panel a press calls the entry's
 * own method on a MenuManager2 that is made with the panel; in the main menu it passes the
 * language to MenuManager2::Choose and then goes back. AddLanguages lays out the window for both,
 * and its caller supplies what a press does.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/menu_manager2.h"

namespace bw::Menu {
namespace {

using namespace Widgets;

struct Offer {
    Language language;
    const char* ownName;
    void (MenuManager2::*choose)();
};

constexpr Offer kOffers[] = {
    {Language::English, "English", &MenuManager2::SetEnglish},
    {Language::Arabic, "العربية", &MenuManager2::SetArabic},
    {Language::Chinese, "中文", &MenuManager2::SetChinese},
    {Language::German, "Deutsch", &MenuManager2::SetGerman},
    {Language::Spanish, "Español", &MenuManager2::SetSpanish},
    {Language::French, "Français", &MenuManager2::SetFrench},
    {Language::Italian, "Italiano", &MenuManager2::SetItalian},
    {Language::Japanese, "日本語", &MenuManager2::SetJapanese},
    {Language::Portuguese, "Português", &MenuManager2::SetBrazilian},
    {Language::Russian, "Русский", &MenuManager2::SetRussian},
    {Language::Turkish, "Türkçe", &MenuManager2::SetTurkish},
};

constexpr int kColumns = 3;
const Vec2 kWindowSize{880, 470};
const Vec2 kButtonSize{256, 68};
const Vec2 kPitch{272, -84};

// Cells fill from left to right, then downwards: index 4 is column 0 of row 1, at {0, 4}. The
// eleven offers and the back button fill four rows. A thirteenth cell would be centred at y =
// -248, past the window's lower edge at -235.
Spot Cell(int index) {
    const Vec2 place{index % kColumns - 1, index / kColumns};
    return Centered(Vec2{0, 88} + place * kPitch, kButtonSize);
}

/// Each button is named after its language in English. Returns the window.
Object& AddLanguages(Object& panel, const std::function<void(const Offer&)>& choose) {
    Object& window = AddWindow(panel, kWindowSize, "language");
    int index = 0;
    for (const Offer& offer : kOffers) {
        Button& button =
            AddTextButton(window, std::string(NameOf(offer.language)), Cell(index++), offer.ownName);
        button.object().child(0).Get<Label>()->typeface = Typeface::Bold;
        // The offer can be held by reference, as kOffers lasts as long as the program. `choose` is
        // copied, because the parameter may be gone when the button is pressed.
        button.clicked.Add([choose, &offer] { choose(offer); });
    }
    return window;
}

}  // namespace

MenuManager2& AddFirstLanguagePanel(Object& startPanel) {
    Object& panel = AddVeil(startPanel, "LanguagePanel", 0.25f);
    const Ref<MenuManager2> manager = panel.Add<MenuManager2>();
    AddLanguages(panel, [manager](const Offer& offer) { ((*manager).*offer.choose)(); });
    return *manager;
}

void AddLanguagePanel(CanvasPanelHandler& panels) {
    Object& panel = AddVeil(panels.object(), "LocalizationPanel");
    Object& window = AddLanguages(panel, [link = Ref(panels)](const Offer& offer) {
        MenuManager2::Choose(offer.language);
        link->LocalizationToMainMenu();
    });
    AddIconButton(window, "Back", Cell(std::size(kOffers)), Icon::Back, Theme::kBrick)
        .clicked.Add(panels, &CanvasPanelHandler::LocalizationToMainMenu);
    panel.SetActive(false);
    panels.LocalizationPanel = panel;
}

}  // namespace bw::Menu
