/*
 * Carries out what the buttons of the menus and of the pause screen ask for. Choices go to
 * Preferences, which outlive the scene, and also take effect at once through static values, the
 * time scale or the listener's volume. When a scene starts, OnStart reads difficulty and graphics
 * back, marks their buttons and sets the soldiers' skill again. Steps that must wait, such as
 * hiding a panel after its closing clip, are scheduled as methods of this component, so they take
 * no arguments and find what they need in its fields.
 */
#include "game/frontend/button_script.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/platform/preferences.h"
#include "engine/render/quality.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_names.h"
#include "game/common/show.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/dormant/stage_screens.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"
#include "game/level/canvas_handler.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/player_control.h"
#include "game/soldiers/behaviours/attack_behavior.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kSoundToggleDelay = 1;
constexpr float kSettingPauseDelay = 2;
constexpr float kGameOverDelay = 2;

// The harder the difficulty, the farther soldiers see and the smaller their error, in both tables
// below.
struct Marksmanship {
    float sightDistance;
    float aimError;
};

// Easy, medium and hard. What a button gives lasts until the next scene starts.
constexpr std::array<Marksmanship, 3> kAtSceneStart{{{25, 1}, {30, 0.35f}, {40, 0.1f}}};
// Choosing medium in a scene gives {25, 2} at once. The next scene start reads the stored 1 and
// gives {30, 0.35} from the table above.
constexpr std::array<Marksmanship, 3> kByButton{{{20, 3}, {25, 2}, {30, 0.3f}}};

/// For normal, high and ultra.
constexpr std::array kQualityLevels{0, 0, 1};

// Both values are static, so one call changes them for all soldiers together.
void GiveSoldiers(const Marksmanship& skill) {
    EnemyAI::sightDistance = skill.sightDistance;
    AttackBehavior::baseOffset = skill.aimError;
}

// The stored value tells of silence, not of sound: 1 is muted and 0 is audible.
void SetMuted(bool muted) {
    Preferences::WriteInt(Pref::Sound1, muted ? 1 : 0);
    Audio::SetVolume(muted ? 0 : 1);
}

// Writes both keys each time, so that exactly one of them is 1.
void ChooseStageVariant(bool snow) {
    Preferences::WriteInt(Pref::Snow, snow ? 1 : 0);
    Preferences::WriteInt(Pref::Hill, snow ? 0 : 1);
}

}  // namespace

void ButtonScript::OnCreate() {
    Instance = this;
    Clock::SetScale(1);
}

void ButtonScript::OnStart() {
    Schedule(&ButtonScript::SoundToggleProb, kSoundToggleDelay);
    Clock::SetScale(1);
    const int difficulty = Preferences::ReadInt(Pref::DifficultLevel);
    // The stored number is an index into the table, so a value such as -1 or 3 must be kept out.
    // Nothing is then marked, and the soldiers keep the skill they had.
    if (difficulty >= 0 && difficulty < std::ssize(kAtSceneStart)) {
        MarkDifficulty(difficulty);
        GiveSoldiers(kAtSceneStart[difficulty]);
    }
    // Only marks the button. The quality level itself is set by ChooseGraphics.
    MarkGraphics(Preferences::ReadInt(Pref::GraphicsLevel));
    if (MemoryTextObj) MemoryTextObj->SetText(ToText(Device::MemoryMegabytes()));
}

void ButtonScript::OnFrame() {
    if (!Input::BackPressed()) return;
    Clock::SetScale(1);  // The first scene would never leave a pause.
    Scenes::Load(SceneName::Loading);
}

// Resume has to undo each of these steps: volume, minimap, panel and time scale. A step added to
// one belongs in the other.
void ButtonScript::Pause() {
    Click();
    Audio::SetVolume(0);
    Deative_MiniMap();
    Active_PausePanel();
    Clock::SetScale(0);
}

void ButtonScript::Resume() {
    Click();
    Audio::SetVolume(1);
    Active_MiniMap();
    Clock::SetScale(1);
    Deactive_PausePanel();
}

void ButtonScript::Active_MiniMap() {
    Show(MiniMapObj, true);
}

void ButtonScript::Deative_MiniMap() {
    Show(MiniMapObj, false);
}

void ButtonScript::Active_PausePanel() {
    Show(PausePanel, true);
}

void ButtonScript::Deactive_PausePanel() {
    Show(PausePanel, false);
}

void ButtonScript::SettingButton() {
    // Cleared before the wait, so that a press from an earlier visit does not stop this pause.
    ControlButtonIsPressed = false;
    Schedule(&ButtonScript::PauseForSetting, kSettingPauseDelay);
    Click();
    CanvasHandler::Setting_bool = true;
}

void ButtonScript::PauseForSetting() {
    // Looked at when the delay is over, not when the button was pressed, so setting the flag in
    // between keeps time running.
    if (!ControlButtonIsPressed) Clock::SetScale(0);
}

void ButtonScript::GameOverFunc() {
    Schedule(&ButtonScript::GameOver, kGameOverDelay);
}

void ButtonScript::GameOver() {
    GameOverPanel->SetActive(true);
    Clock::SetScale(1);
}

void ButtonScript::NextButton() {
    Click();
    // Stored before the load, because CanvasPanelHandler reads it in OnCreate.
    CanvasPanelHandler::OpenNextTimeOn(CanvasPanelHandler::Panel::LevelSelection);
    Scenes::Load(SceneName::MainMenu);
}

void ButtonScript::MainMenu() {
    Click();
    Clock::SetScale(1);
    BackButtonAccordingToScene::EnableSelectLevel = false;
    Scenes::LoadInBackground(SceneName::Loading);
}

void ButtonScript::Retry() {
    Click();
    // LoadingPanel2 is used only where LoadingPanel is not set.
    Show(LoadingPanel ? LoadingPanel : LoadingPanel2, true);
    if (ButtonController::Instance) Destroy(ButtonController::Instance->Dog);
    if (PlayerControl::Instance) Destroy(PlayerControl::Instance->object());
    Clock::SetScale(1);
    Scenes::Load(Scenes::CurrentName());
}

void ButtonScript::LevelSelection() {
    Click();
    Scenes::LoadInBackground("LevelSelection");
}

void ButtonScript::MainMenuBackButton() {
    Preferences::WriteInt(Pref::LanguageIsSet, 0);
    Scenes::Load(SceneName::Loading);
}

// Does nothing until SoundToggleProb has run, one second after the start.
void ButtonScript::Toggle_Sound_Button() {
    if (!EnableSoundToggleFunction) return;
    // Sound still holds the state before the press. If it is true, the press mutes, stores 1 and
    // leaves Sound false.
    if (!AudioListenersObjs.empty()) SetMuted(Sound);
    Sound = !Sound;
}

void ButtonScript::SoundToggleButton() {
    // Takes the state from the toggle itself, so on means not muted, and Sound plays no part.
    SetMuted(!SoundToggleObj->on());
}

void ButtonScript::MusicToggleButton() {
    const bool on = MusicToggleObj->on();
    for (const Ref<Object>& music : MusicObjs) {
        // Stored the other way round, as for the sound: 0 while the music is on and 1 while it is
        // off.
        Preferences::WriteInt(Pref::Music1, on ? 0 : 1);
        if (const Ref<SoundSource> source = music->Get<SoundSource>()) source->SetEnabled(on);
    }
}

// `difficulty` indexes kByButton without a check, so it must be 0, 1 or 2, as Easy, Medium and
// Hard pass it.
void ButtonScript::AnswerDifficultyPanel(int difficulty) {
    if (MinimapCanvasGroup) MinimapCanvasGroup->SetAlpha(1);
    DifficultyPanel->SetActive(false);
    Preferences::WriteInt(Pref::FirstTime, 1);
    // A different key from the one below. This one becomes 1 whatever the answer, while
    // DifficultLevel holds the answer that OnStart reads.
    Preferences::WriteInt(Pref::DifficultyLevel, 1);
    Preferences::WriteInt(Pref::DifficultLevel, difficulty);
    GiveSoldiers(kByButton[difficulty]);
}

void ButtonScript::ChooseDifficulty(int difficulty) {
    MarkDifficulty(difficulty);
    GiveSoldiers(kByButton[difficulty]);
    Preferences::WriteInt(Pref::DifficultLevel, difficulty);
}

// There are two sets of the same buttons, and both are marked so that they agree. Their order,
// easy to hard, must match the numbers of the difficulties.
void ButtonScript::MarkDifficulty(int difficulty) {
    MarkChoice({EasyButton, MediumButton, HardButton}, difficulty);
    MarkChoice({EasyButton2, MediumButton2, HardButton2}, difficulty);
}

// Stores the choice and not the engine's level. Choices 0 and 1 both give level 0, so the level
// could not tell which button to mark in the next scene.
void ButtonScript::ChooseGraphics(int choice) {
    Quality::SetLevel(kQualityLevels[choice]);
    MarkGraphics(choice);
    Preferences::WriteInt(Pref::GraphicsLevel, choice);
}

void ButtonScript::MarkGraphics(int choice) {
    MarkChoice({NormalButton, HighButton, UltraButton}, choice);
}

void ButtonScript::DifficultyLevelSelect() {
    Click();
    FadeCanvas& panel = *CanvasPanelHandler::Instance->DifficultySelection->Get<FadeCanvas>();
    // One way on is cleared and the other set before StartFadeIn, so that the fade finds the right
    // one when it begins.
    panel.LevelSelectionToWeaponSelection = false;
    panel.DifficultyToGraphicQuality = true;
    panel.StartFadeIn = true;
}

void ButtonScript::GraphicQualitySelect() {
    Click();
    FadeCanvas& panel = *CanvasPanelHandler::Instance->GraphicQualitySelection->Get<FadeCanvas>();
    panel.DifficultyToGraphicQuality = false;
    panel.LoadingToLevel = true;
    panel.StartFadeIn = true;
}

void ButtonScript::RateUsMenu() {
    Click();
    RateUsPanel->SetActive(true);
}

void ButtonScript::RateUsButton() {
    Preferences::WriteInt(Pref::UserRateIt, 1);
    Links::Open(gamePage);
    RateUsPanel->SetActive(false);
}

void ButtonScript::No_RateUs() {
    // Without a ClipPlayer there is no closing clip to wait for, so the panel goes at once.
    if (RateUsPanel->Get<ClipPlayer>()) {
        CloseQuestion(*RateUsPanel);
    } else {
        RateUsPanel->SetActive(false);
    }
    Click();
}

void ButtonScript::VisitStorePanel() {
    StorePanel->SetActive(true);
    StorePanel->Get<ClipPlayer>()->Play(kQuestionOpens);
}

void ButtonScript::Yes_VisitStore() {
    StorePanel->SetActive(false);
    Links::Open(makerPage);
}

void ButtonScript::No_VisitStore() {
    CloseQuestion(*StorePanel);
}

void ButtonScript::Quillane2Add() {
    Links::Open(otherGamePage);
}

void ButtonScript::Quit() {
    Click();
    QuitPanel->SetActive(true);
}

void ButtonScript::Quit_Yes() {
    Click();
    Device::RequestQuit();
}

void ButtonScript::Quit_No() {
    CloseQuestion(*QuitPanel);
    Click();
}

// Starts the closing clip and hides the panel when it has run; hiding it now would cut the clip
// short. As the length is read from StorePanel, that panel needs a ClipPlayer even when another
// question is closing.
void ButtonScript::CloseQuestion(Object& panel) {
    panel.Get<ClipPlayer>()->Play(kQuestionCloses);
    Schedule(&ButtonScript::DeactiveChildMainMenuPanels,
             StorePanel->Get<ClipPlayer>()->Length(kQuestionCloses));
}

// Runs without knowing which question was closed, so it hides all three.
void ButtonScript::DeactiveChildMainMenuPanels() {
    Show({StorePanel, RateUsPanel, QuitPanel}, false);
}

void ButtonScript::PlayButton() {
    Click();
}

void ButtonScript::No() {
    Click();
}

void ButtonScript::SnowButton() {
    ChooseStageVariant(true);
}

void ButtonScript::HillButton() {
    ChooseStageVariant(false);
}

}  // namespace bw
