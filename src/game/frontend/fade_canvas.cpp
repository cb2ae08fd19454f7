/*
 * Drives one menu panel through appearing, holding, waiting and leaving, a step each frame. Others
 * steer it by setting StartFadeIn and one of the flags for the way on; OpenNext turns that flag
 * into the next panel or scene. The panel then resets and switches itself off, ready to be shown
 * again.
 */
#include "game/frontend/fade_canvas.h"

#include "engine/platform/preferences.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/common/preference_keys.h"
#include "game/common/scene_names.h"
#include "game/frontend/canvas_panel_handler.h"

namespace bw {
namespace {

// Pairs each flag with the panel it opens. The order is the precedence: if several flags are set,
// the topmost is followed and the rest stay set for a later visit.
constexpr struct {
    bool FadeCanvas::*flag;
    Ref<Object> FadeCanvas::*panel;
} kWaysOn[] = {
    {&FadeCanvas::LoadingToMenu, &FadeCanvas::MainMenu},
    {&FadeCanvas::MenuToLevelSelection, &FadeCanvas::LevelSelection},
    {&FadeCanvas::LevelSelectionToWeaponSelection, &FadeCanvas::WeaponSelection},
    {&FadeCanvas::LevelSelectionToLoading, &FadeCanvas::LoadingLevel},
    {&FadeCanvas::WeaponSelectionToLoading, &FadeCanvas::LoadingLevel},
    {&FadeCanvas::WeaponSelectionToDifficulty, &FadeCanvas::DifficultySelection},
    {&FadeCanvas::DifficultyToGraphicQuality, &FadeCanvas::GraphicQualitySelection},
    {&FadeCanvas::GraphicQualityToLoading, &FadeCanvas::LoadingLevel},
};

}  // namespace

// The visit is recorded here, so the longer way through difficulty and graphics is offered once
// per profile.
void FadeCanvas::OnCreate() {
    if (object().name() != kShopName) return;
    const bool firstVisit = Preferences::ReadInt(Pref::NewUser) == 0;
    if (firstVisit) Preferences::WriteInt(Pref::NewUser, 1);
    WeaponSelectionToDifficulty = firstVisit;
    WeaponSelectionToLoading = !firstVisit;
}

void FadeCanvas::OnStart() {
    // Kept because the hold counts `time` itself down; OriginalState restores it from here.
    defaulttime = time;
    canvas = Get<UiGroup>();
    FadeOutBool = true;
}

void FadeCanvas::OnFrame() {
    if (FadeOutBool) {
        FadeOut();
        if (canvas->alpha() < 1) return;
        FadeOutBool = false;
    }
    // Speed shortens the hold as well: a `time` of 3 at Speed 2 lasts one and a half seconds.
    time -= Speed * Clock::FrameTime();
    if (time > 0) return;

    if (object().name() == kLevelLoadingName) {
        // The flag is cleared as it is read, so later frames don't load the scene again.
        if (std::exchange(LoadingToLevel, false)) Scenes::Load(Preferences::ReadString(Pref::LevelName));
        return;
    }
    if (!StartFadeIn) return;
    canvas->usable = false;
    FadeIn();
    // With no flag set the panel stays active but invisible and asks again each frame, so a flag
    // set late is still followed.
    if (canvas->alpha() > 0 || !OpenNext()) return;
    OriginalState();
    object().SetActive(false);
}

bool FadeCanvas::OpenNext() {
    if (std::exchange(BeforeLoadingToLoading, false)) {
        CanvasPanelHandler::OpenNextTimeOn(CanvasPanelHandler::Panel::Loading);
        Scenes::LoadInBackground(SceneName::MainMenu);
        return true;
    }
    for (const auto& [flag, panel] : kWaysOn) {
        if (!std::exchange(this->*flag, false)) continue;
        (this->*panel)->SetActive(true);
        return true;
    }
    return false;
}

void FadeCanvas::FadeOut() {
    canvas->SetAlpha(canvas->alpha() + Speed * Clock::FrameTime());
}

void FadeCanvas::FadeIn() {
    canvas->SetAlpha(canvas->alpha() - Speed * Clock::FrameTime());
}

void FadeCanvas::OriginalState() {
    FadeOutBool = true;
    StartFadeIn = false;
    time = defaulttime;
    // The group is found in OnStart, so a panel reset before then has none yet.
    if (!canvas) return;
    canvas->SetAlpha(0);
    canvas->usable = true;
}

}  // namespace bw
