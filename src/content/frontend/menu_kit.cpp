/*
 * Supplies the pieces that the menus are assembled from, so that they look and behave alike. Most
 * functions add a widget to a parent, place it by a Spot and colour it from the theme. MenuHooks
 * lets a builder attach a small function to an object where the look has to follow a state that
 * other code changes. Sizes of icons and text are mostly worked out from the height of the spot,
 * so one piece serves at several scales.
 */
#include "content/frontend/menu_kit.h"

#include "content/frontend/game_settings.h"
#include "content/interface/skins.h"
#include "engine/animation/clip.h"
#include "game/frontend/button_script.h"
#include "game/frontend/fade_canvas.h"
#include "game/frontend/menu_feedback.h"

namespace bw {

void MenuHooks::OnEnabled() {
    // Either hook may be left unset, and calling an empty std::function throws. Set `shown` while
    // the object is still hidden, or its first showing may have passed already.
    if (shown) shown();
}

void MenuHooks::OnLateFrame() {
    if (eachFrame) eachFrame();
}

namespace Menu {
namespace {

using namespace Widgets;

constexpr float kFadeSeconds = 0.3f;
constexpr float kHeaderHeight = 92;
constexpr Color kChoicePlate = Color::Hex(0x3d454b);
constexpr Color kChosenPlate = Color::Hex(0xfff6d8);

/// The parent's rectangle, less `inset` at its left and `margin` all round.
Spot RightOf(float inset, Vec2 margin) {
    Spot spot = Spot::Fill(margin);
    // Moving the centre by half of what the width loses keeps the right edge in place. With an
    // inset of 46 the centre goes 23 to the right and each side draws in by 23, so the left edge
    // moves 46 and the right one not at all.
    spot.offset.x = inset / 2;
    spot.size.x -= inset;
    return spot;
}

}  // namespace

// Reads the settings file on each call. Addresses that are not set or not allowed arrive as empty
// strings.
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
    // The button's first child is its label. It starts at 16 + side + 10 and the icon ends at 18 +
    // side, so the gap is 8 whatever the button's height.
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
    // White stands for "not chosen", so a choice begins unchosen. Whatever marks it only has to
    // give the label another colour.
    label->color = kWhite;
    label->wraps = false;
    label->shadow = kClear;
    object.Add<MenuHooks>().eachFrame = [plate, frame, label] {
        // The label's colour is the only record of the choice. It is read every frame, after the
        // frame's other updates, so nobody has to tell the button that it changed. A highlight of
        // pure white would not be seen.
        const bool chosen = label->color != kWhite;
        plate->color = chosen ? kChosenPlate : kChoicePlate;
        frame->SetEnabled(chosen);
    };
    return button;
}

Object& AddWindow(Object& parent, Vec2 size, std::string key) {
    Object& window = AddPanel(parent, "Window", Centered({}, size));
    // The heading ends 78 below the window's top and the rule lies at 86, so both fit in the 92
    // that contents must leave free.
    const Spot heading = Spot::Inside(Anchor::kTop, {0, -18}, {size.x - 80, 60});
    Localized(AddTitle(window, "Heading", heading, std::move(key), 42)).color = Theme::kGold;
    AddImage(window, "Rule", Spot::At(Anchor::kTop, {0, 6 - kHeadingHeight}, {size.x - 40, 2}),
             Skin::Banner(), Theme::kKhaki.WithAlpha(0.6f));
    return window;
}

Label& AddPointsBadge(Object& parent, std::string name, const Spot& spot) {
    Object& badge =
        AddImage(parent, std::move(name), spot, Skin::Rounded(), Theme::kNight.WithAlpha(0.6f)).object();
    // Coin and digits scale with the badge: a height of 48 gives a coin of about 33, and 28 one of
    // 19.
    const float side = spot.size.y * 0.68f;
    AddIcon(badge, "Coin", Spot::Inside(Anchor::kLeft, {8, 0}, Vec2{side}), Icon::Coin, Theme::kGold);
    Label& number = AddHudLabel(badge, "Number", RightOf(side + 4, {8, 2}), "", spot.size.y * 0.54f);
    // A large number stays on one line.
    number.wraps = false;
    return number;
}

void AddLogo(Object& parent, const Spot& spot) {
    // The loading scene finds the logo by this name.
    Object& logo = AddArea(parent, "Logo", spot);
    const float height = spot.size.y;
    // The name takes the upper 70 percent, the rule lies at 30 and the line fills the lowest 26.
    // At a height of 200 the letters are 124 and 34 high.
    AddTitle(logo, "Name", Spot::Span({0, 0.3f}, {1, 1}), "BREAKWATER", height * 0.62f).outline =
        Theme::kNight.WithAlpha(0.7f);
    AddImage(logo, "Rule", Spot::At({0.5f, 0.3f}, {}, {spot.size.x, 3}), Skin::Banner(), Theme::kGold);
    Localized(AddHudLabel(logo, "Line", Spot::Span({0, 0}, {1, 0.26f}), "tagline", height * 0.17f)).color =
        Theme::kGold;
}

void AddHeader(Object& parent, std::string key) {
    // Anchored to both upper corners, so a width of 0 means the full width of the parent.
    const Spot top{{Anchor::kTopLeft, Anchor::kTopRight}, Anchor::kTop, {}, {0, kHeaderHeight}};
    Object& band = AddImage(parent, "Header", top, nullptr, Theme::kNight.WithAlpha(0.78f)).object();
    AddImage(band, "Rule", Spot::Span({0, 0}, {1, 0}, {0, -1}), Skin::Banner(),
             Theme::kKhaki.WithAlpha(0.7f));
    Localized(AddTitle(band, "Heading", Centered({}, {760, 64}), std::move(key), 44)).color = Theme::kGold;
}

Button& AddBackButton(Object& parent) {
    return AddIconButton(parent, "Back", Spot::Inside(Anchor::kTopLeft, {24, -14}, {88, 64}), Icon::Back);
}

FadeCanvas& AddChainPanel(Object& canvas, std::string name, float veil) {
    Object& panel = AddVeil(canvas, std::move(name), veil);
    // Made inactive before the fade is added, so the fade does not run during assembly. A panel
    // that must show at once needs its alpha raised as well as being activated.
    panel.SetActive(false);
    panel.Add<UiGroup>().SetAlpha(0);
    auto& fade = panel.Add<FadeCanvas>();
    // Speed is alpha per second: 1 / 0.3 is about 3.3, a full fade in 0.3 seconds.
    fade.Speed = 1 / kFadeSeconds;
    return fade;
}

Field Opacity() {
    // The target must have a UiGroup itself, as the panels from AddChainPanel do; it is used
    // unchecked.
    return {"Opacity", [](Object& target, float value) { target.Get<UiGroup>()->SetAlpha(value); }, 1};
}

}  // namespace Menu
}  // namespace bw
