/*
 * Switches between the panels of the main menu. The panel to open first comes from Preferences,
 * where OpenNextTimeOn leaves it, even from another scene, and OnCreate turns the number into an
 * object. After that the buttons either swap two panels directly or work through the FadeCanvas on
 * a panel, whose flags say where it leads. Going back must therefore restore those flags as well
 * as the visible panel.
 */
#include "game/frontend/canvas_panel_handler.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "game/common/preference_keys.h"
#include "game/common/show.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"

namespace bw {
namespace {

// Pairs an object's name with the clip it leaves by: the button named "Play" plays "PlayOf".
// Renaming a button in the scene breaks the link.
constexpr std::pair<std::string_view, std::string_view> kLeavingClips[] = {
    {"Play", "PlayOf"}, {"More", "MoreOf"}, {"RateUs", "RateOf"}, {"Quit", "QuitOf"}};

// Written to Pref::ModeSelected when the player picks a mode.
constexpr int kCityMode = 1;
constexpr int kZooMode = 2;

void Swap(Ref<Object> hidden, Ref<Object> shown) {
    hidden->SetActive(false);
    shown->SetActive(true);
}

/// Shows `earlier` again, with the flag that led from it set once more.
void GoBack(Object& current, Object& earlier, bool FadeCanvas::*wayOn) {
    Click();
    FadeCanvas& fade = *earlier.Get<FadeCanvas>();
    fade.*wayOn = true;
    // Both panels are reset, so that each can fade anew the next time it is used.
    fade.OriginalState();
    current.Get<FadeCanvas>()->OriginalState();
    earlier.SetActive(true);
    current.SetActive(false);
}

}  // namespace

// The number itself is stored, so giving the values of Panel other numbers would change what a
// saved one opens.
void CanvasPanelHandler::OpenNextTimeOn(Panel panel) {
    Preferences::WriteInt(Pref::PanelNumber, static_cast<int>(panel));
}

void CanvasPanelHandler::OnCreate() {
    Audio::SetVolume(1);
    Instance = this;
    // Hiding comes first; the other way round, a chosen panel from this list would vanish again.
    Show({LoadingPanel, MainMenuPanel, WeaponSelection, LevelSelection}, false);
    Show(ObjectOf(static_cast<Panel>(Preferences::ReadInt(Pref::PanelNumber))), true);
}

Ref<Object> CanvasPanelHandler::ObjectOf(Panel panel) const {
    switch (panel) {
        case Panel::Loading: return LoadingPanel;
        case Panel::MainMenu: return MainMenuPanel;
        case Panel::FreeAndLevel: return FreeAndLevel_WeaponSelection;
        case Panel::LevelSelection: return LevelSelection;
        case Panel::Zoo: return ModeLevel_Zoo;
        case Panel::Mountain: return ModeLevel_Mountain;
    }
    // Reached when the stored number matches no panel.
    return nullptr;
}

void CanvasPanelHandler::PlayButton() {
    ButtonsOffAnimation();
    Click();
    // The fade is left to a scheduled call with no delay, after the leaving clips have been
    // started.
    Schedule(&CanvasPanelHandler::MainMenuFade, 0);
}

void CanvasPanelHandler::MainMenuFade() {
    MainMenuPanel->Get<FadeCanvas>()->StartFadeIn = true;
}

// Compares each button's name with the table; one that is not in it plays nothing.
void CanvasPanelHandler::ButtonsOffAnimation() {
    for (const Ref<Object>& button : MainMenuButtons) {
        for (const auto& [name, clip] : kLeavingClips) {
            if (button->name() == name) button->Get<ClipPlayer>()->Play(clip);
        }
    }
}

void CanvasPanelHandler::LevelSelection_Back() {
    // Sets MenuToLevelSelection on the main menu again, so that its next fade leads here once
    // more.
    GoBack(*LevelSelection, *MainMenuPanel, &FadeCanvas::MenuToLevelSelection);
}

void CanvasPanelHandler::Mode_Back() {
    GoBack(*WeaponSelection, *LevelSelection, &FadeCanvas::LevelSelectionToWeaponSelection);
}

void CanvasPanelHandler::BackPrimaryWeapon() {
    Swap(SecondaryWeapon, PrimaryWeapon);
}

void CanvasPanelHandler::MainMenuToLocalization() {
    Click();
    Swap(MainMenuPanel, LocalizationPanel);
}

void CanvasPanelHandler::LocalizationToMainMenu() {
    Click();
    Swap(LocalizationPanel, MainMenuPanel);
}

void CanvasPanelHandler::Mode() {
    Click();
    Swap(FreeAndLevel_WeaponSelection, WeaponSelection);
}

void CanvasPanelHandler::CityLevel() {
    Click();
    Preferences::WriteInt(Pref::ModeSelected, kCityMode);
    Swap(WeaponSelection, LevelSelection);
}

void CanvasPanelHandler::ZooLevel() {
    Click();
    // Unless the stored value is 1, the press only clicks: the mode and the panel stay as they
    // were.
    if (Preferences::ReadInt(Pref::ZooEnv) != 1) return;
    Preferences::WriteInt(Pref::ModeSelected, kZooMode);
    Swap(WeaponSelection, ModeLevel_Zoo);
}

void CanvasPanelHandler::CharacterSelection_SelectButton() {
    Click();
    // Puts the loading panel up before the load is asked for.
    Swap(WeaponSelection, DifficultyLevelLoading);
    Scenes::Load("Level");
}

void CanvasPanelHandler::FreeModeLevel_Back() {
    Click();
    Scenes::Load("Selection");
}

}  // namespace bw
