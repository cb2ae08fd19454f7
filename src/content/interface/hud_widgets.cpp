/*
 * Builds the touch controls and minimap views out of images, areas and labels, then attaches the
 * component that runs each one and returns it by reference, so that the caller can set what is
 * left, such as a key or a picture. Inner sizes of the stick and the map are shares of the widget,
 * while key caps have a fixed height.
 */
#include "content/interface/hud_widgets.h"

#include "content/interface/skins.h"

namespace bw::Widgets {
namespace {

// In sizes of the stick's base.
constexpr float kStickKnob = 0.42f;
constexpr float kStickTravel = 0.32f;
constexpr float kStickSlack = 0.12f;

constexpr float kCapHeight = 22;
constexpr float kCapTextSize = 15;
constexpr float kCapWidthPerLetter = 10;

constexpr float kMapRimShare = 0.04f;

}  // namespace

Joystick& AddJoystick(Object& parent, std::string name, const Spot& spot) {
    Object& base = AddImage(parent, std::move(name), spot, Skin::StickBase()).object();
    // The negative inset grows this clear image past the base: a base of 220 gets 26.4 units more
    // on each side. It exists to catch presses there.
    AddImage(base, "Reach", Spot::Fill(-spot.size * kStickSlack), nullptr, kClear).takesPresses = true;
    const Spot knob = Spot::At(Anchor::kCenter, {}, spot.size * kStickKnob);
    auto& stick = base.Add<Joystick>();
    stick.knob = AddImage(base, "Knob", knob, Skin::Knob(), Theme::kPaper.Shaded(0.92f)).object();
    // Taken from the width alone, so a base 220 wide lets the knob go 70.4 units.
    stick.travel = spot.size.x * kStickTravel;
    return stick;
}

LookPad& AddLookPad(Object& parent, std::string name) {
    Image& area = AddImage(parent, std::move(name), Spot::Fill(), nullptr, kClear);
    area.takesPresses = true;
    return area.object().Add<LookPad>();
}

KeyBinding& BindKey(Object& control, Key key, float drop) {
    KeyBinding& binding = AddKeyCaption(control, std::string(KeyLabel(key)), drop);
    binding.key = key;
    return binding;
}

KeyBinding& AddKeyCaption(Object& control, const std::string& text, float drop) {
    // One letter makes a square cap of 22, five letters one 62 wide. The cast comes before the
    // subtraction, so an empty text gives 12 and does not wrap round.
    const Vec2 size{kCapHeight + kCapWidthPerLetter * (static_cast<float>(text.size()) - 1), kCapHeight};
    Object& cap =
        AddImage(control, "Key", Spot::At(Anchor::kBottom, {0, -drop}, size), Skin::Rounded(), Theme::kPaper)
            .object();
    Label& label = AddLabel(cap, "Text", Spot::Fill({2, 0}), text, kCapTextSize);
    label.typeface = Typeface::Bold;
    label.color = Theme::kNight;
    // Starts hidden; the binding below receives the cap as its hint.
    cap.SetActive(false);

    auto& binding = control.Add<KeyBinding>();
    binding.hint = cap;
    return binding;
}

MapView& AddMap(Object& parent, std::string name, const Spot& spot) {
    Object& frame = AddArea(parent, std::move(name), spot);
    auto& map =
        AddArea(frame, "Ground", Spot::Span(Vec2{kMapRimShare}, Vec2{1 - kMapRimShare})).Add<MapView>();
    map.backdrop = Theme::kPanel.WithAlpha(0.8f);
    map.playerArrow = MarkerSprite(Icon::Arrow);
    // Added after the ground, so that the rim lies over the map's edge.
    AddImage(frame, "Rim", Spot::Fill(), Skin::MapRim());
    return map;
}

RadarView& AddRadar(Object& parent, std::string name) {
    auto& radar = AddArea(parent, std::move(name)).Add<RadarView>();
    radar.edgeArrow = MarkerSprite(Icon::Arrow);
    radar.clearRadius = 40;
    return radar;
}

MapItem& MarkOnMap(Object& object, Icon icon, Color color, float size) {
    auto& item = object.Add<MapItem>();
    item.sprite = MarkerSprite(icon);
    item.color = color;
    item.size = size;
    return item;
}

RadarItem& MarkOnRadar(Object& object, Icon icon, Color color) {
    auto& item = object.Add<RadarItem>();
    item.sprite = MarkerSprite(icon);
    item.color = color;
    return item;
}

}  // namespace bw::Widgets
