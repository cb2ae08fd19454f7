/*
 * Assembles themed interface objects out of a few basic parts. Nearly all builders go through
 * AddArea, which makes the child and its Placement, then add an Image or Label and any control on
 * top. Images start out ignoring presses, and AddSolid switches that on for those that must catch
 * them. Controls sit on the same object as their solid Image, with their decorations as children
 * that let presses through.
 */
#include "content/interface/widgets.h"

#include "content/interface/skins.h"
#include "engine/addons/touch/desktop.h"

namespace bw::Widgets {
namespace {

constexpr Color kGroove = Theme::kNight.WithAlpha(0.8f);
/// Lifts a colour by as much as the plate's shading takes from it.
constexpr float kPlateLift = 1.2f;
constexpr float kSliderGrooveWidth = 14;
constexpr float kSliderKnobSize = 38;

/// An image that stops touches.
Object& AddSolid(Object& parent, std::string name, const Spot& spot, SpritePtr sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), spot, std::move(sprite), color);
    // Must come after AddImage, which turns presses off.
    image.takesPresses = true;
    return image.object();
}

}  // namespace

Object& MakeCanvas(std::string name, int order) {
    Object& object = Object::Make(std::move(name));
    object.Add<Canvas>().order = order;
    // Added after the Canvas on the same root object; widgets are then built below it by passing
    // this object as `parent`.
    object.Add<UiGroup>();
    return object;
}

Object& AddArea(Object& parent, std::string name, const Spot& spot) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<Placement>(spot);
    return object;
}

Image& AddImage(Object& parent, std::string name, const Spot& spot, SpritePtr sprite, Color color) {
    auto& image = AddArea(parent, std::move(name), spot).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.takesPresses = false;
    return image;
}

Image& AddIcon(Object& parent, std::string name, const Spot& spot, Icon icon, Color color) {
    Image& image = AddImage(parent, std::move(name), spot, IconSprite(icon), color);
    // Keeps the icon's proportions in a spot of another shape, such as the middle of a wide
    // button.
    image.keepsAspect = true;
    return image;
}

Object& AddPanel(Object& parent, std::string name, const Spot& spot) {
    return AddSolid(parent, std::move(name), spot, Skin::Panel(), kWhite);
}

Object& AddVeil(Object& parent, std::string name, float opacity) {
    // Without a sprite, only the colour is left to show. The spot fills the parent, so presses
    // anywhere on it land here.
    Object& veil = AddSolid(parent, std::move(name), Spot::Fill(), nullptr, Theme::kNight.WithAlpha(opacity));
    veil.Add<FreeMouse>();
    return veil;
}

Label& AddTitle(Object& parent, std::string name, const Spot& spot, std::string text, float size) {
    Label& label = AddLabel(parent, std::move(name), spot, std::move(text), size);
    label.typeface = Typeface::Stencil;
    label.wraps = false;
    label.shadow = kBlack.WithAlpha(0.6f);
    return label;
}

Label& AddLabel(Object& parent, std::string name, const Spot& spot, std::string text, float size,
                Label::Align align) {
    auto& label = AddArea(parent, std::move(name), spot).Add<Label>();
    label.SetText(std::move(text));
    label.size = size;
    label.align = align;
    label.color = Theme::kPaper;
    return label;
}

Label& AddHudLabel(Object& parent, std::string name, const Spot& spot, std::string text, float size,
                   Label::Align align) {
    Label& label = AddLabel(parent, std::move(name), spot, std::move(text), size, align);
    label.typeface = Typeface::Bold;
    label.outline = Theme::kNight.WithAlpha(0.8f);
    return label;
}

Button& AddTextButton(Object& parent, std::string name, const Spot& spot, std::string text, Color color) {
    Object& plate = AddSolid(parent, std::move(name), spot, Skin::Plate(), color.Shaded(kPlateLift));
    // Titles do not wrap, but a button's text may, so the setting is reversed here. The margins of
    // 16 and 7 keep the text off the plate's edges.
    AddTitle(plate, "Text", Spot::Fill({16, 7}), std::move(text), Theme::kButtonTextSize).wraps = true;
    return plate.Add<Button>();
}

Button& AddIconButton(Object& parent, std::string name, const Spot& spot, Icon icon, Color color) {
    Object& plate = AddSolid(parent, std::move(name), spot, Skin::Plate(), color.Shaded(kPlateLift));
    // The icon gets the middle 60 percent of the plate in each direction, so it grows with the
    // button.
    AddIcon(plate, "Icon", Spot::Span(Vec2{0.2f}, Vec2{0.8f}), icon);
    return plate.Add<Button>();
}

Button& AddRoundButton(Object& parent, std::string name, const Spot& spot, Icon icon, Color disc) {
    // The face sprite already contains the icon and the disc's colour, so the tint is white and
    // there is no plate lift.
    return AddSolid(parent, std::move(name), spot, ButtonFace(icon, disc), kWhite).Add<Button>();
}

Image& AddBar(Object& parent, std::string name, const Spot& spot, Color color) {
    Object& groove = AddImage(parent, std::move(name), spot, Skin::Rounded(), kGroove).object();
    // Returns the inner bar, whose colour and sweep callers adjust. To move or remove the whole
    // widget, use its parent, the groove. Neither image takes presses, which lets a slider's area
    // receive them.
    return AddImage(groove, "Bar", Spot::Fill(Vec2{3}), Skin::Gauge(), color);
}

Toggle& AddToggle(Object& parent, std::string name, const Spot& spot, bool on) {
    Object& box = AddSolid(parent, std::move(name), spot, Skin::Plate(), Theme::kNight.Shaded(2));
    Object& tick =
        AddIcon(box, "Tick", Spot::Span(Vec2{0.18f}, Vec2{0.82f}), Icon::Tick, Theme::kGold).object();
    AddImage(box, "Frame", Spot::Fill(), Skin::Frame(), Theme::kKhaki.Shaded(0.8f));
    auto& toggle = box.Add<Toggle>();
    // The toggle is handed its mark before its state is set below, so that the tick is already
    // known to it.
    toggle.onMark = tick;
    toggle.SetOnQuietly(on);
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Spot& spot, float from, float to, float value) {
    // Invisible but solid, so the whole area can be pressed and not just the knob or the thin
    // groove.
    Object& area = AddSolid(parent, std::move(name), spot, nullptr, kClear);
    auto& slider = area.Add<Slider>();
    slider.from = from;
    slider.to = to;
    // Sizes can be compared only if the spot does not stretch with its parent's width. When it
    // does, size.x is not the real width, and the slider counts as level.
    slider.upright = spot.anchors.size().x == 0 && spot.size.y > spot.size.x;

    const Vec2 along = slider.upright ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
    Spot groove = Spot::Span(Anchor::kCenter - along, Anchor::kCenter + along);
    // Swapping the halves of `along` gives thickness across the slider only. Upright, (0, 0.5)
    // becomes (0.5, 0) times 28, which is 14 wide with nothing added to the length.
    groove.size = Vec2{along.y, along.x} * (2 * kSliderGrooveWidth);
    slider.bar = AddBar(area, "Groove", groove, Theme::kGold);
    slider.bar->sweep = slider.upright ? Image::Sweep::Upward : Image::Sweep::Rightward;
    const Spot knob = Spot::At(Anchor::kCenter, {}, Vec2{kSliderKnobSize});
    // Added after the groove, so it is the area's child 1. The slider holds its Placement, as the
    // knob is the part that moves.
    slider.knob = AddImage(area, "Knob", knob, Skin::Knob(), Theme::kPaper).Get<Placement>();
    // Comes last, once the range, direction, bar and knob that the value depends on are in place.
    slider.SetValueQuietly(value);
    return slider;
}

}  // namespace bw::Widgets
