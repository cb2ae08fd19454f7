/*
 * Builds a level's pause button and the menu behind it, and connects both to one ButtonScript.
 * That script sits on a root object of its own and so keeps working while the pause panel is
 * hidden. The corner, the pause panel and the reload cover are separate objects, because each is
 * shown and hidden at different times.
 */
#include "content/frontend/level_menu.h"

#include "content/frontend/menu_kit.h"
#include "content/frontend/settings_form.h"
#include "content/interface/hud_widgets.h"
#include "game/frontend/button_script.h"
#include "game/frontend/setting_script.h"
#include "game/level/services/score_points.h"

namespace bw {
namespace {

using namespace Widgets;
using namespace Menu;

constexpr int kCornerOrder = 15;
constexpr int kPauseOrder = 90;

const Vec2 kWindowSize{1060, 590};
const Vec2 kCommandSize{300, 72};
// Half of 300 to either side makes the column run from -500 to -200, which leaves 30 to the
// window's edge at -530.
constexpr float kCommandsX = -350;

Object& BuildCorner(ButtonScript& buttons) {
    Object& corner = MakeCanvas("PauseCorner", kCornerOrder);
    Button& pause =
        AddRoundButton(corner, "Pause", Spot::Inside(Anchor::kTopRight, {-14, -14}, Vec2{64}), Icon::Pause);
    pause.clicked.Add(buttons, &ButtonScript::Pause);
    pause.object().Add<KeyBinding>(Key::Escape);
    // The component goes on the script's object and not on the corner, so hiding the corner with
    // the HUD does not stop it. Only its label is in the corner.
    buttons.object().Add<ScorePoints>().PointsText =
        AddPointsBadge(corner, "Points", Spot::Inside(Anchor::kTopRight, {-6, -84}, {80, 28}));
    return corner;
}

void AddCommands(Object& window, ButtonScript& buttons) {
    // Lines the first button's upper edge up with that of the settings form. The form's centre is
    // at 6 - 92 / 2 = -40, so its edge is at half its height less 40, and so is `top` plus half a
    // button. The second button follows 88 lower, which is 72 and a gap of 16; the last stands
    // well apart from both.
    const float top = (kSettingsFormSize.y - kCommandSize.y - kHeadingHeight) / 2 + 6;
    AddCommand(window, "Resume", Centered({kCommandsX, top}, kCommandSize), "resume", Icon::Play,
               Theme::kOlive)
        .clicked.Add(buttons, &ButtonScript::Resume);
    AddCommand(window, "Restart", Centered({kCommandsX, top - 88}, kCommandSize), "retry", Icon::Retry)
        .clicked.Add(buttons, &ButtonScript::Retry);
    AddCommand(window, "Leave", Centered({kCommandsX, top - 370}, kCommandSize), "mainmenu", Icon::Home,
               Theme::kBrick)
        .clicked.Add(buttons, &ButtonScript::MainMenu);
}

/// What stays on the screen while a level is built anew.
Object& AddReloadCover(Object& canvas) {
    // A child of the canvas, not of the pause panel, so it can show when that panel is hidden.
    Object& cover = AddVeil(canvas, "Reloading", 1);
    Localized(AddTitle(cover, "Title", Centered({}, {800, 80}), "loading")).color = Theme::kKhaki;
    cover.SetActive(false);
    return cover;
}

}  // namespace

LevelMenu BuildLevelMenu(const LevelMenuLinks& links) {
    ButtonScript& buttons = BuildButtonScript();
    Object& canvas = MakeCanvas("PauseMenu", kPauseOrder);
    Object& panel = AddVeil(canvas, "PausePanel");
    Object& window = AddWindow(panel, kWindowSize, "paused");
    AddCommands(window, buttons);
    SettingScript& settings = AddSettingsForm(window, {170, 6 - kHeadingHeight / 2}, buttons);
    panel.SetActive(false);

    // Links that the level left out stay empty here.
    settings.FireButton = links.secondFireButton;
    settings.AudioListenerObject = links.listener;
    settings.BikeSound = links.music;
    buttons.PausePanel = {panel};
    buttons.MiniMapObj = links.minimaps;
    buttons.LoadingPanel = AddReloadCover(canvas);
    return {buttons, BuildCorner(buttons)};
}

}  // namespace bw
