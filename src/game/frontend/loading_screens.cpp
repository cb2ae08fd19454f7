/*
 * Covers the waits before the menu and before a level. LoadingBar doesn't open anything itself:
 * once full, it tells the FadeCanvas two levels up to leave, and that panel's flags decide what
 * follows. The other components show hints or go to the menu directly.
 */
#include "game/frontend/loading_screens.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/common/scene_names.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/fade_canvas.h"
#include "game/level/services/localize.h"

namespace bw {
namespace {

constexpr float kHintSeconds = 2;
constexpr std::array kHints{
    "Hint : Rotate Camera by dragging finger on screen.",
    "Hint : Slow time if your need less sensitivity.",
    "Hint : You can adjust game graphics manually.",
    "Hint : You can adjust game difficulty.",
};
/// In place of the first, once a key or a mouse button has been pressed.
constexpr std::string_view kMouseHint = "Hint : Rotate Camera by moving the mouse.";

}  // namespace

void LoadingBar::OnCreate() {
    loadingbar->SetFill(0);
}

void LoadingBar::OnFrame() {
    loadingbar->SetFill(loadingbar->fill() + speed * Clock::FrameTime());
    if (loadingbar->fill() < 1) return;
    FadeCanvas& panel = *object().parent()->parent()->Get<FadeCanvas>();
    // Ends what is left of the hold, since FadeCanvas ignores StartFadeIn while `time` is above
    // zero. A panel that is still appearing finishes that first.
    panel.time = 0;
    panel.StartFadeIn = true;
}

void RandomTextAtLoading::OnStart() {
    // In other languages no repetition is scheduled, so the blank stays.
    if (Localize::currentLanguage != NameOf(Language::English)) return Get<Label>()->SetText(" ");
    ScheduleRepeating(&RandomTextAtLoading::RandomText, 0, kHintSeconds);
}

void RandomTextAtLoading::RandomText() {
    const std::string_view hint = Random().Pick(kHints);
    // Compares the text of the hint, so just the one about dragging a finger is replaced; the
    // other three suit every device.
    Get<Label>()->SetText(std::string(Input::UsingKeyboard() && hint == kHints[0] ? kMouseHint : hint));
}

// The panel is named before the scene is loaded, because CanvasPanelHandler takes the panel to
// open from the profile.
void Loading_Dot_Animation::OnStart() {
    CanvasPanelHandler::OpenNextTimeOn(CanvasPanelHandler::Panel::Loading);
    Scenes::Load(SceneName::MainMenu);
}

void DisableLoadingPanel::OnStart() {
    Clock::SetScale(1);
}

// The menu is shown first; hiding the parent takes this component's own object out of view too.
void DisableLoadingPanel::DisableLoadingPanelFunc() {
    MainMenu->SetActive(true);
    object().parent()->SetActive(false);
}

}  // namespace bw
