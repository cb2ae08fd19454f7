#include "content/frontend/menu_kit.h"

#include "content/frontend/game_settings.h"
#include "content/interface/skins.h"
#include "game/frontend/button_script.h"
#include "game/frontend/menu_feedback.h"

namespace bw {

void MenuHooks::OnEnabled() {
    if (shownOrHidden) shownOrHidden(true);
}

void MenuHooks::OnDisabled() {
    if (shownOrHidden) shownOrHidden(false);
}

void MenuHooks::OnLateFrame() {
    if (eachFrame) eachFrame();
}

namespace Menu {
namespace {

using namespace Widgets;

constexpr Color kChoicePlate = Color::Hex(0x3d454b);
constexpr Color kChosenPlate = Color::Hex(0xfff6d8);

/// The parent's rectangle, less `inset` at its left and `margin` all round.
Spot RightOf(float inset, Vec2 margin) {
    Spot spot = Spot::Fill(margin);
    spot.offset.x = inset / 2;
    spot.size.x -= inset;
    return spot;
}

}  // namespace

ButtonScript& BuildButtonScript() {
    const GameSettings settings = GameSettings::Read();
    auto& buttons = Object::Make("MenuHandlers").Add<ButtonScript>();
    buttons.gamePage = settings.gamePage;
    buttons.makerPage = settings.makerPage;
    buttons.otherGamePage = settings.otherGamePage;
    return buttons;
}

Button& AddCommand(Object& parent, std::string name, const Spot& spot, std::string key, Icon icon,
                   Color color) {
    Button& button = Localized(AddTextButton(parent, std::move(name), spot, std::move(key), color));
    const float side = spot.size.y * 0.5f;
    button.object().child(0).Get<Placement>()->Set(RightOf(side + 10, {16, 7}));
    AddIcon(button.object(), "Icon", Spot::Inside(Anchor::kLeft, {18, 0}, Vec2{side}), icon);
    return button;
}

Button& AddChoice(Object& parent, std::string name, const Spot& spot, std::string key) {
    Button& button = Localized(AddTextButton(parent, std::move(name), spot, std::move(key)));
    button.clicked.Add(Click);
    Object& object = button.object();
    const Ref<Image> plate = object.Get<Image>();
    const Ref<Image> frame = AddImage(object, "Frame", Spot::Fill(Vec2{-2}), Skin::Frame(), Theme::kGold);
    const Ref<Label> label = object.child(0).Get<Label>();
    label->color = kWhite;
    label->wraps = false;
    label->shadow = kClear;
    object.Add<MenuHooks>().eachFrame = [plate, frame, label] {
        const bool chosen = label->color != kWhite;
        plate->color = chosen ? kChosenPlate : kChoicePlate;
        frame->SetEnabled(chosen);
    };
    return button;
}

Object& AddWindow(Object& parent, Vec2 size, std::string key) {
    Object& window = AddPanel(parent, "Window", Centered({}, size));
    const Spot heading = Spot::Inside(Anchor::kTop, {0, -18}, {size.x - 80, 60});
    Localized(AddTitle(window, "Heading", heading, std::move(key), 42)).color = Theme::kGold;
    AddImage(window, "Rule", Spot::At(Anchor::kTop, {0, 6 - kHeadingHeight}, {size.x - 40, 2}),
             Skin::Banner(), Theme::kKhaki.WithAlpha(0.6f));
    return window;
}

Label& AddPointsBadge(Object& parent, std::string name, const Spot& spot) {
    Object& badge =
        AddImage(parent, std::move(name), spot, Skin::Rounded(), Theme::kNight.WithAlpha(0.6f)).object();
    const float side = spot.size.y * 0.68f;
    AddIcon(badge, "Coin", Spot::Inside(Anchor::kLeft, {8, 0}, Vec2{side}), Icon::Coin, Theme::kGold);
    Label& number = AddHudLabel(badge, "Number", RightOf(side + 4, {8, 2}), "", spot.size.y * 0.54f);
    number.wraps = false;
    return number;
}

}  // namespace Menu
}  // namespace bw
