/*
 * Builds the two ending screens of a level, failed and complete, from one recipe: an Ending lists
 * the texts, colour, buttons and the handler method to call, and AddEnding turns it into a panel.
 * Each panel starts switched off; switching it on plays its entrance, and the last moment of that
 * clip calls the handler. The buttons call methods of the ButtonScript passed in. The handler is
 * given both panels and a camera rig, which is off at first too.
 */
#include "content/story/end_panels.h"

#include "content/interface/hud_widgets.h"
#include "content/interface/skins.h"
#include "content/story/shot.h"
#include "content/story/story_widgets.h"
#include "engine/animation/clip_player.h"
#include "game/common/selected_level.h"
#include "game/frontend/button_script.h"
#include "game/frontend/chapters/chapters.h"
#include "game/level/game_over_and_complete_handler.h"

namespace bw {
namespace {

using namespace Widgets;
using Handler = GameOverAndCompleteHandler;

constexpr int kCanvasOrder = kStoryCanvasOrder + 1;
constexpr float kEntranceSeconds = 0.9f;
constexpr float kCircleSeconds = 25;
constexpr float kButtonSpacing = 260;
const Vec2 kButtonSize{236, 68};

struct Choice {
    const char* name;
    const char* textKey;
    void (ButtonScript::*action)();
};
constexpr Choice kMenu{"MainMenu", "mainmenu", &ButtonScript::MainMenu};
constexpr Choice kRetry{"Retry", "retry", &ButtonScript::Retry};
constexpr Choice kNext{"Next", "next", &ButtonScript::NextButton};
constexpr Choice kRate{"Rate", "rateus", &ButtonScript::RateUsButton};

struct Ending {
    const char* name;
    const char* titleKey;
    Icon icon;
    Color color;
    void (Handler::*afterEntrance)();
    std::vector<Choice> choices;  ///< The last is the way on.
};

Button& AddChoice(Object& parent, const Choice& choice, const Spot& spot, Color color, ButtonScript& script) {
    Button& button = Localized(AddTextButton(parent, choice.name, spot, choice.textKey, color));
    button.clicked.Add(script, choice.action);
    return button;
}

void AddBanner(Object& panel, const Ending& ending) {
    Object& banner = AddImage(panel, "Banner", Spot::Inside(Anchor::kTop, {0, -40}, {1240, 190}),
                              Skin::Banner(), Theme::kNight.WithAlpha(0.82f))
                         .object();
    banner.Add<UiGroup>();
    AddIcon(banner, "Emblem", Spot::At(Anchor::kCenter, {0, 62}, {44, 44}), ending.icon, ending.color);
    Localized(AddTitle(banner, "Title", Spot::At(Anchor::kCenter, {}, {860, 80}), ending.titleKey, 64))
        .color = ending.color;
    Localized(AddLabel(banner, "Chapter", Spot::At(Anchor::kCenter, {0, -60}, {800, 36}),
                       TitleKeyOfCard(SelectedLevel() - 1)));
}

Object& AddEnding(Object& canvas, const Ending& ending, Handler& handler, ButtonScript& script) {
    // Its own image is a flash that is over when the buttons come.
    Object& panel = AddImage(canvas, ending.name, Spot::Fill(), nullptr, ending.color).object();
    AddBanner(panel, ending);

    Object& buttons = AddArea(panel, "Buttons");
    // Centres the row: two buttons stand at -130 and 130, three at -260, 0 and 260. The list must
    // not be empty, as size() - 1 and back() need an entry.
    float x = -kButtonSpacing * static_cast<float>(ending.choices.size() - 1) / 2;
    for (const Choice& choice : ending.choices) {
        // Compares addresses, so the loop must take each choice by reference; a copy would never
        // match.
        const bool wayOn = &choice == &ending.choices.back();
        const Spot spot = Spot::At(Anchor::kBottom, {std::exchange(x, x + kButtonSpacing), 90}, kButtonSize);
        Button& button = AddChoice(buttons, choice, spot, wayOn ? Theme::kOlive : Theme::kSlate, script);
        // Enter takes the way on in both endings, Retry after a failure and Next after a success.
        if (wayOn) BindKey(button.object(), Key::Enter);
    }
    buttons.SetActive(false);

    // Changes only the alpha, so the image keeps the ending's colour. A target without an image is
    // left alone.
    const Field flash{"flash", [](Object& target, float alpha) {
                          if (const Ref<Image> image = target.Get<Image>()) image->color.a = alpha;
                      }};
    Clip entrance("Entrance", kEntranceSeconds);
    // The flash is gone at 0.7 and the banner settled at 0.4, before the handler is called at 0.9.
    // The callback copies the method pointer, because the ending itself is a temporary that is
    // gone by the time the clip plays.
    entrance.Vary("", flash, {{0, 0.6f}, {0.7f, 0}})
        .Vary("Banner", GroupAlpha(), {{0, 0}, {0.4f, 1}})
        .Scale("Banner", {{0, Vec3{1.5f}}, {0.4f, Vec3{1}}})
        .At(kEntranceSeconds,
            [link = Ref(handler), call = ending.afterEntrance](Object&) { (*link.*call)(); });
    panel.Add<ClipPlayer>().Add(entrance.Share()).playOnEnable = "Entrance";
    panel.SetActive(false);
    return panel;
}

Object& AddEndCamera(Object& owner, Object& player, Object* figure) {
    Object& rig = owner.AddChild("EndCamera");
    // A gunner falls behind his gun and its sandbags, which would hide him from the front.
    const Shot circle{.subject = figure ? *figure : player,
                      .view = Shot::View::Near,
                      .seconds = kCircleSeconds,
                      .fromBehind = figure != nullptr};
    // The shot is switched on inside the rig and then the rig is switched off, so that switching
    // on the rig is enough to start it.
    AddShot(rig, circle, AddStoryCamera(rig)).SetActive(true);
    rig.SetActive(false);
    return rig;
}

}  // namespace

GameOverAndCompleteHandler& BuildEndPanels(Object& player, ButtonScript& script, Object* figure) {
    auto& handler = Object::Make("Endings").Add<Handler>();
    Object& canvas = MakeCanvas("EndPanels", kCanvasOrder);
    AddVeil(canvas, "Veil", 0);
    AddImage(canvas, "Vignette", Spot::Fill(), Skin::Vignette(), kBlack.WithAlpha(0.5f));
    canvas.SetActive(false);

    handler.GameOver = AddEnding(
        canvas,
        {"GameOver", "missionfailed", Icon::Cross, Theme::kHostile, &Handler::OverPanel, {kMenu, kRetry}},
        handler, script);
    handler.GameComplete = AddEnding(canvas,
                                     {"GameComplete",
                                      "missioncomplete",
                                      Icon::Star,
                                      Theme::kGold,
                                      &Handler::CompletePanel,
                                      {kMenu, kRetry, kNext}},
                                     handler, script);
    // Without a game page there is no rating button, and both RateUsPanel fields stay as they
    // were. child(1) is the Buttons area, as AddEnding adds the banner first; the rating button
    // therefore appears with the others but takes no place in their row.
    if (!script.gamePage.empty()) {
        const Spot corner = Spot::Inside(Anchor::kBottomRight, {-24, 160}, {190, 54});
        handler.RateUsPanel = script.RateUsPanel =
            AddChoice(handler.GameComplete->child(1), kRate, corner, Theme::kSlate, script).object();
    }
    handler.GameCompleteCamera = AddEndCamera(handler.object(), player, figure);
    return handler;
}

}  // namespace bw
