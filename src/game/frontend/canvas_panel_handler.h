#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// The panels of the main menu's scene. It opens the one that the profile names, and leads back from one
/// to another; their FadeCanvas components lead onward.
class CanvasPanelHandler final : public Component {
public:
    /// Profiles store these numbers.
    enum class Panel {
        Loading = 0,
        MainMenu = 1,
        FreeAndLevel = 2,
        LevelSelection = 4,
        Zoo = 5,
        Mountain = 6
    };

    static inline Ref<CanvasPanelHandler> Instance;

    Ref<Object> LoadingPanel, MainMenuPanel, FreeAndLevel_WeaponSelection, WeaponSelection, LevelSelection;
    Ref<Object> ModeLevel_Zoo, ModeLevel_Mountain, DifficultyLevelLoading, LocalizationPanel;
    Ref<Object> DifficultySelection, GraphicQualitySelection;
    Ref<Object> PrimaryWeapon, SecondaryWeapon;  ///< The shop's two lists.
    std::vector<Ref<Object>> MainMenuButtons;

    static void OpenNextTimeOn(Panel panel);

    void PlayButton();
    void MainMenuFade();
    /// Sends the main menu's buttons off the screen, each by the clip that goes with its name.
    void ButtonsOffAnimation();
    void LevelSelection_Back();
    /// From the shop to the chapters.
    void Mode_Back();
    void BackPrimaryWeapon();
    void MainMenuToLocalization();
    void LocalizationToMainMenu();

    // For screens that choose a mode of play; the chapters need none.
    void Mode();
    void CityLevel();
    void ZooLevel();
    void CharacterSelection_SelectButton();
    void FreeModeLevel_Back();
    void MountainLevel() {}
    void FreeMode() {}

private:
    void OnCreate() override;

    Ref<Object> ObjectOf(Panel panel) const;
};

}  // namespace bw
