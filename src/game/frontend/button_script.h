#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Label;
class Toggle;
class UiGroup;

/// What the menus' buttons do, in the main menu and in a level. Each such scene has one, on an object that
/// is always active, and sets the links of the buttons it has. It also gives the soldiers their difficulty
/// and answers the back key.
class ButtonScript final : public Component {
public:
    static inline Ref<ButtonScript> Instance;
    // The clips of the rate, store and quit panels.
    static constexpr std::string_view kQuestionOpens = "ChildMainPanelOn";
    static constexpr std::string_view kQuestionCloses = "ChildMainPanelOf";

    std::vector<Ref<Object>> PausePanel;
    Ref<Object> LevelCompletePanel, GameOverPanel, LoadingPanel, LoadingPanel2;
    Ref<Object> RateUsPanel, StorePanel, QuitPanel, SettingPanel, HelmetAndArmorPanel;
    bool ControlButtonIsPressed = false;  ///< Keeps SettingButton from pausing.
    std::vector<Ref<Object>> MiniMapObj;  ///< Hidden during a pause.
    Ref<Object> DifficultyPanel;
    // Child 0 of each has the label that turns red while it is chosen.
    Ref<Object> EasyButton, EasyButton2, MediumButton, MediumButton2, HardButton, HardButton2;
    Ref<Object> NormalButton, HighButton, UltraButton;
    Ref<UiGroup> MinimapCanvasGroup;
    std::vector<Ref<Object>> AudioListenersObjs;
    bool Sound = true;
    bool EnableSoundToggleFunction = false;
    Ref<Label> MemoryTextObj;
    Ref<Toggle> SoundToggleObj, MusicToggleObj;
    std::vector<Ref<Object>> MusicObjs;
    std::string gamePage, makerPage, otherGamePage;  ///< Addresses in the store.

    // Pausing.
    void Pause();
    void Resume();
    void Active_MiniMap();
    void Deative_MiniMap();
    void Active_PausePanel();
    void Deactive_PausePanel();
    /// Stops time two seconds later.
    void SettingButton();
    void PauseForSetting();
    /// GameOver, two seconds later.
    void GameOverFunc();
    void GameOver();

    // The ways out of a scene.
    /// To the chapters.
    void NextButton();
    void MainMenu();
    void Retry();
    void LevelSelection();
    /// To the first scene, which asks for the language again.
    void MainMenuBackButton();

    // These mute by the listener's volume, which Resume resets. SettingScript mutes for good.
    void SoundToggleProb() { EnableSoundToggleFunction = true; }
    void Toggle_Sound_Button();
    void SoundToggleButton();
    void MusicToggleButton();

    // The buttons of DifficultyPanel.
    void Easy() { AnswerDifficultyPanel(0); }
    void Medium() { AnswerDifficultyPanel(1); }
    void Hard() { AnswerDifficultyPanel(2); }
    // The buttons of the settings.
    void Easy_Setting() { ChooseDifficulty(0); }
    void Medium_Setting() { ChooseDifficulty(1); }
    void Hard_Setting() { ChooseDifficulty(2); }
    void Normal_Setting() { ChooseGraphics(0); }
    void High_Setting() { ChooseGraphics(1); }
    void Ultra_Setting() { ChooseGraphics(2); }
    // The way on from the two panels that a new player passes.
    void DifficultyLevelSelect();
    void GraphicQualitySelect();

    // The questions of the main menu. StorePanel's clip times the closing of all three.
    void RateUsMenu();
    void RateUsButton();
    void No_RateUs();
    void VisitStorePanel();
    void Yes_VisitStore();
    void No_VisitStore();
    void Quillane2Add();
    void Quit();
    void Quit_Yes();
    void Quit_No();
    void DeactiveChildMainMenuPanels();

    void HelmetAndArmorButton() { HelmetAndArmorPanel->SetActive(true); }
    void SettingButton_MainMenu() { SettingPanel->SetActive(true); }
    void SettingButton_MainMenu_Select() { SettingPanel->SetActive(false); }
    void PlayButton();
    void No();
    void SnowButton();
    void HillButton();
    void ModeBackButton() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void AnswerDifficultyPanel(int difficulty);
    void ChooseDifficulty(int difficulty);
    void MarkDifficulty(int difficulty);
    void ChooseGraphics(int choice);
    void MarkGraphics(int choice);
    void CloseQuestion(Object& panel);
};

}  // namespace bw
