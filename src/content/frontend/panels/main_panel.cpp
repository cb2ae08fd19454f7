/*
 * Builds the main menu's panel, the settings window and the questions with a yes and a no, and
 * hands each to the handler or script that works with it. The page strings in ButtonScript decide
 * which buttons exist. They are read once, during building, so they must be set before these
 * functions are called. Buttons and questions enter by clips that play when their object is
 * enabled, and they leave by clips that are looked up by name.
 */
#include "content/frontend/menu_kit.h"
#include "content/frontend/panels/panels.h"
#include "content/frontend/settings_form.h"
#include "content/interface/skins.h"
#include "engine/animation/clip_player.h"
#include "game/frontend/button_script.h"
#include "game/frontend/canvas_panel_handler.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"
#include "game/level/services/score_points.h"

namespace bw::Menu {
namespace {

using namespace Widgets;

constexpr float kColumnX = 330;
constexpr float kButtonWidth = 380;
constexpr float kButtonGap = 12;
constexpr float kSlideSeconds = 0.3f;
constexpr float kStaggerSeconds = 0.05f;
// A button is centred 330 from the left edge and is 380 wide, so its right side is at 520. Moving
// it by -560 takes it 40 units past the edge; a wider column needs a longer way.
const Vec3 kOffScreen{-560, 0, 0};

/// The main menu's buttons, each under the last. They slide in one after another whenever they are shown.
class ButtonColumn {
public:
    ButtonColumn(Object& panel, float top, float height) : panel_(panel), top_(top), height_(height) {}

    // `top_` is the upper edge of the next button, so the order of calls is the order on the
    // screen. From a top of 60 and a height of 68, a tallness of 1.35 gives a button 91.8 tall,
    // centred at 14.1, and the next one starts at -43.8.
    Button& Add(const char* name, const char* key, Icon icon, const char* leavingClip,
                Color color = Theme::kSlate, float tallness = 1) {
        const Vec2 size{kButtonWidth, height_ * tallness};
        Button& button = AddCommand(
            panel_, name, Spot::At(Anchor::kLeft, {kColumnX, top_ - size.y / 2}, size), key, icon, color);
        // The label is the button's first child, and it grows with the button.
        button.object().child(0).Get<Label>()->size *= tallness;
        top_ -= size.y + kButtonGap;
        delay_ += kStaggerSeconds;

        auto& clips = button.object().Add<ClipPlayer>();
        const float arrival = delay_ + kSlideSeconds;
        // The first key is at the button's delay and not at 0, so the button waits off screen for
        // its turn. The first one moves from 0.05 to 0.35 seconds, the second from 0.1 to 0.4.
        clips.Add(Clip("Enter", arrival).Move("", {{delay_, kOffScreen}, {arrival, {}}}).Share());
        clips.Add(Clip(leavingClip, kSlideSeconds).Move("", {{0, {}}, {kSlideSeconds, kOffScreen}}).Share());
        clips.playOnEnable = "Enter";
        return button;
    }

private:
    Object& panel_;
    float top_;
    float height_;
    float delay_ = 0;
};

void AddButtons(Object& panel, CanvasPanelHandler& panels, ButtonScript& buttons) {
    const bool rate = !buttons.gamePage.empty();
    const bool more = !buttons.makerPage.empty() || !buttons.otherGamePage.empty();
    // Four buttons are certain, and up to two more depend on the pages. Six at a height of 56
    // reach from 90 down to -325.6, and four at 68 from 60 down to -271.8, so both stay within the
    // 360 units below the centre.
    ButtonColumn column(panel, rate || more ? 90 : 60, rate || more ? 56 : 68);

    Button& play = column.Add("Play", "play", Icon::Play, "PlayOf", Theme::kOlive, 1.35f);
    play.clicked.Add(panels, &CanvasPanelHandler::PlayButton);
    Button& settings = column.Add("Settings", "settings", Icon::Settings, "Leave");
    settings.clicked.Add(Click);
    settings.clicked.Add(buttons, &ButtonScript::SettingButton_MainMenu);
    Button& language = column.Add("Language", "language", Icon::Language, "Leave");
    language.clicked.Add(panels, &CanvasPanelHandler::MainMenuToLocalization);
    // The handler knows the leaving clips of the other buttons by their names.
    for (const Ref<ClipPlayer>& clips : {settings.Get<ClipPlayer>(), language.Get<ClipPlayer>()}) {
        // Settings and Language share the clip name "Leave", so a press on Play starts it on both
        // of them here.
        play.clicked.Add([clips] { clips->Play("Leave"); });
    }

    if (rate)
        column.Add("RateUs", "rateus", Icon::Star, "RateOf").clicked.Add(buttons, &ButtonScript::RateUsMenu);
    if (more)
        column.Add("More", "moregames", Icon::Shop, "MoreOf")
            .clicked.Add(buttons, &ButtonScript::VisitStorePanel);
    column.Add("Quit", "quit", Icon::Quit, "QuitOf", Theme::kBrick).clicked.Add(buttons, &ButtonScript::Quit);
    // This gathers what is in the panel at this moment, so it has to follow the last button added
    // to the column.
    for (const Ref<Button>& button : panel.GetAllInTree<Button>())
        panels.MainMenuButtons.emplace_back(button->object());
}

// `from` and `to` are opacities, and the window's height follows them: at 0 it is 50 units above
// its place, at 1 it is in place. Opening thus drops it in, and closing lifts it out. The clip
// finds the window by the name "Window".
ClipPtr QuestionClip(std::string_view name, float from, float to) {
    constexpr float kSeconds = 0.18f;
    constexpr float kDrop = 50;
    return Clip(std::string(name), kSeconds)
        .Vary("", Opacity(), {{0, from}, {kSeconds, to}})
        .Move("Window", {{0, kUp * kDrop * (1 - from)}, {kSeconds, kUp * kDrop * (1 - to)}})
        .Share();
}

struct Question {
    const char* name;
    const char* headingKey;
    const char* textKey;
    void (ButtonScript::*yes)();
    void (ButtonScript::*no)();
};

Object& AddQuestion(Object& canvas, ButtonScript& buttons, const Question& question) {
    Object& panel = AddVeil(canvas, question.name);
    Object& window = AddWindow(panel, {640, 330}, question.headingKey);
    Localized(AddLabel(window, "Text", Centered({0, 10}, {560, 90}), question.textKey, 26));
    Localized(AddTextButton(window, "Yes", Centered({-140, -96}, {250, 68}), "yes", Theme::kOlive))
        .clicked.Add(buttons, question.yes);
    Localized(AddTextButton(window, "No", Centered({140, -96}, {250, 68}), "no"))
        .clicked.Add(buttons, question.no);

    // The group lets the clips fade the panel with all that is in it, as on the chapter cards.
    panel.Add<UiGroup>();
    auto& clips = panel.Add<ClipPlayer>();
    clips.Add(QuestionClip(ButtonScript::kQuestionOpens, 0, 1))
        .Add(QuestionClip(ButtonScript::kQuestionCloses, 1, 0));
    // Switching the panel on is enough to play the opening; closing needs its clip to be played by
    // name.
    clips.playOnEnable = ButtonScript::kQuestionOpens;
    panel.SetActive(false);
    return panel;
}

}  // namespace

void AddMainPanel(CanvasPanelHandler& panels, ButtonScript& buttons, ScorePoints& points) {
    FadeCanvas& fade = AddChainPanel(panels.object(), "MainMenuPanel", 0);
    fade.MenuToLevelSelection = true;
    Object& panel = fade.object();
    // The span ties the shade to the left edge over the full height, so only its width is set by
    // hand.
    Spot shade = Spot::Span({0, 0}, {0, 1});
    shade.size.x = 1900;
    AddImage(panel, "Shade", shade, Skin::Banner(), Theme::kNight.WithAlpha(0.72f));
    AddLogo(panel, Spot::At(Anchor::kLeft, {kColumnX, 200}, {560, 130}));
    AddButtons(panel, panels, buttons);
    points.MainMenuPointText = AddPointsBadge(panel, "Points", kPointsSpot);
    panels.MainMenuPanel = panel;
}

SettingScript& AddSettingsPanel(Object& canvas, ButtonScript& buttons) {
    Object& panel = AddVeil(canvas, "SettingPanel");
    Object& window = AddWindow(panel, {730, 660}, "settings");
    SettingScript& settings = AddSettingsForm(window, {0, 4}, buttons);
    Button& done =
        Localized(AddTextButton(window, "Done", Centered({0, -268}, {280, 66}), "ok", Theme::kOlive));
    done.clicked.Add(Click);
    done.clicked.Add(buttons, &ButtonScript::SettingButton_MainMenu_Select);
    panel.SetActive(false);
    buttons.SettingPanel = panel;
    return settings;
}

// All three questions are built whatever the pages hold; the pages only decide which buttons lead
// to them.
void AddQuestions(Object& canvas, ButtonScript& buttons) {
    using B = ButtonScript;
    buttons.QuitPanel =
        AddQuestion(canvas, buttons, {"QuitPanel", "quit", "quitquestion", &B::Quit_Yes, &B::Quit_No});
    buttons.RateUsPanel = AddQuestion(
        canvas, buttons, {"RateUsPanel", "rateus", "ratequestion", &B::RateUsButton, &B::No_RateUs});
    buttons.StorePanel = AddQuestion(
        canvas, buttons, {"StorePanel", "moregames", "storequestion", &B::Yes_VisitStore, &B::No_VisitStore});

    Object& store = *buttons.StorePanel->FindChild("Window");
    // The store question can be reached with either page set. If there is only the other game's
    // page, Yes is hidden and the button below is the way on.
    store.FindChild("Yes")->SetActive(!buttons.makerPage.empty());
    // Whatever the store question needs in every case must be added before this return.
    if (buttons.otherGamePage.empty()) return;
    // The window's lower edge is at -165 and this button's top at -183, so it hangs 18 units
    // beneath the window.
    AddCommand(store, "OtherGame", Centered({0, -215}, {530, 64}), "othergame", Icon::Star)
        .clicked.Add(buttons, &B::Quillane2Add);
}

}  // namespace bw::Menu
