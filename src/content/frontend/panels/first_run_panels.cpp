/*
 * Builds the panels that ask for the difficulty and the graphics quality, each a window with three
 * ranked choices and a confirming button. A press on a choice goes to ButtonScript for difficulty
 * and to the Chooser for quality, while both confirming buttons go to ButtonScript. The graphics
 * panel starts out waiting, with a cover over its choices and no confirming button, and the
 * Chooser is given references to the parts that differ once the waiting is over.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "content/interface/skins.h"
#include "engine/animation/clip_player.h"
#include "game/frontend/adjusting_everything_according_to_system_setting.h"
#include "game/frontend/button_script.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/fade_canvas.h"

namespace bw::Menu {
namespace {

using namespace Widgets;
using Chooser = AdjustingEverythingAccordingToSystemSetting;

const Vec2 kWindowSize{960, 520};
constexpr float kVeilOpacity = 0.55f;
// The choices are 268 wide, which leaves 28 between them. Three columns take 2 * 296 + 268 = 860
// of the window's 960.
constexpr float kColumnPitch = 296;

/// One of three alternatives: a button under as many badges as its rank, 1 to 3.
Button& AddRankedChoice(Object& window, int rank, const char* name, const char* key, Icon badge) {
    // Rank 2 stands in the middle, with ranks 1 and 3 at -296 and 296. The badges are centred over
    // the button: rank 2 has them at -34 and 34, rank 3 at -68, 0 and 68. A rank of 4 would land
    // at 592, outside the window's half width of 480.
    constexpr float kBadgePitch = 68;
    const float x = static_cast<float>(rank - 2) * kColumnPitch;
    for (int i = 0; i < rank; ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(rank - 1) / 2) * kBadgePitch;
        AddIcon(window, "Badge", Centered({x + offset, 108}, Vec2{60}), badge, Theme::kKhaki);
    }
    return AddChoice(window, name, Centered({x, 20}, {268, 80}), key);
}

Button& AddConfirm(Object& window, const char* name) {
    return Localized(AddTextButton(window, name, Centered({0, -190}, {320, 74}), "select", Theme::kOlive));
}

Object& AddDifficulty(Object& window, int rank, const char* name, const char* key, ButtonScript& buttons,
                      void (ButtonScript::*choose)()) {
    Button& button = AddRankedChoice(window, rank, name, key, Icon::Enemy);
    button.clicked.Add(buttons, choose);
    // The column is read back from the button, so the text stays beneath it if the pitch changes.
    const Spot below = Centered({button.Get<Placement>()->offset.x, -82}, {256, 96});
    // The text's key is made from the button's, as "easy" gives "easyabout", so a new difficulty
    // needs both entries.
    Localized(AddLabel(window, "About", below, std::string(key) + "about", 20)).level = Label::Level::Top;
    return button.object();
}

Object& AddQuality(Object& window, int rank, const char* name, const char* key, Chooser& chooser,
                   void (Chooser::*choose)()) {
    Button& button = AddRankedChoice(window, rank, name, key, Icon::Star);
    button.clicked.Add(chooser, choose);
    return button.object();
}

/// A turning cog. It keeps fingers off the choices, which the device's check would overrule.
Object& AddWaitingCog(Object& window) {
    Image& cover = AddImage(window, "Checking", Spot::Fill(), nullptr, kClear);
    cover.takesPresses = true;
    Object& cog =
        AddIcon(cover.object(), "Cog", Centered({0, -180}, Vec2{76}), Icon::Settings, Theme::kGold).object();
    auto& clips = cog.Add<ClipPlayer>();
    // The turn is cut into thirds because blending two rotations takes the shorter way round: a
    // single key at -360 would equal the first one, and the cog would stand still.
    const Keys<Quat> turn{{0, {}}, {1, FromEuler(0, 0, -120)}, {2, FromEuler(0, 0, -240)}};
    clips.Add(Clip("Turn", 3, Ending::Loop).Rotate("", turn, Flow::Straight).Share());
    clips.playOnEnable = "Turn";
    // The cover is returned and not the cog, so that switching it off takes away the cog and the
    // barrier together.
    return cover.object();
}

}  // namespace

void AddDifficultyPanel(CanvasPanelHandler& panels, ButtonScript& buttons) {
    Object& panel = AddChainPanel(panels.object(), "DifficultySelection", kVeilOpacity).object();
    Object& window = AddWindow(panel, kWindowSize, "difficulty");
    buttons.EasyButton2 = AddDifficulty(window, 1, "Easy", "easy", buttons, &ButtonScript::Easy_Setting);
    buttons.MediumButton2 =
        AddDifficulty(window, 2, "Medium", "medium", buttons, &ButtonScript::Medium_Setting);
    buttons.HardButton2 = AddDifficulty(window, 3, "Hard", "hard", buttons, &ButtonScript::Hard_Setting);
    AddConfirm(window, "SelectDifficulty").clicked.Add(buttons, &ButtonScript::DifficultyLevelSelect);
    panels.DifficultySelection = panel;
}

void AddGraphicsPanel(CanvasPanelHandler& panels, ButtonScript& buttons) {
    FadeCanvas& fade = AddChainPanel(panels.object(), "GraphicQualitySelection", kVeilOpacity);
    fade.GraphicQualityToLoading = true;
    Object& window = AddWindow(fade.object(), kWindowSize, "graphics");

    auto& chooser = fade.object().Add<Chooser>();
    chooser.LowButton = AddQuality(window, 1, "Low", "qualitylow", chooser, &Chooser::LowQuality);
    chooser.NormalButton = AddQuality(window, 2, "Normal", "qualitynormal", chooser, &Chooser::MediumQuality);
    chooser.HighButton = AddQuality(window, 3, "High", "qualityhigh", chooser, &Chooser::HighQuality);

    // Both notes use this one spot, so no more than one of them may be active at a time.
    const Spot note = Centered({0, -82}, {860, 60});
    chooser.Text1 = Localized(AddLabel(window, "Waiting", note, "checkingdevice")).object();
    chooser.Text2 = Localized(AddLabel(window, "Chosen", note, "qualitychosen")).object();
    chooser.Text2->SetActive(false);
    chooser.Anim = AddWaitingCog(window);

    Button& confirm = AddConfirm(window, "SelectGraphics");
    confirm.clicked.Add(buttons, &ButtonScript::GraphicQualitySelect);
    // The button would overlap the cog, at -190 against -180, so it starts hidden while the cog
    // turns.
    confirm.object().SetActive(false);
    chooser.SelectButtonObj = confirm.object();
    panels.GraphicQualitySelection = fade.object();
}

}  // namespace bw::Menu
