#pragma once

#include <functional>

#include "content/interface/localized.h"
#include "content/interface/widgets.h"

namespace bw {

class ButtonScript;
class FadeCanvas;
struct Field;

/// Runs dressing that follows the state of a menu.
class MenuHooks final : public Component {
public:
    std::function<void()> shown;
    std::function<void()> eachFrame;

private:
    void OnEnabled() override;
    void OnLateFrame() override;
};

/// What the menus are put together from. A `key` is that of a localised text.
namespace Menu {

/// A new root object with the scene's ButtonScript, which knows the store's addresses.
ButtonScript& BuildButtonScript();

/// `offset` from the centre of the parent.
inline Spot Centered(Vec2 offset, Vec2 size) {
    return Spot::At(Anchor::kCenter, offset, size);
}

inline Spot BottomBand(float height) {
    return {{Anchor::kBottomLeft, Anchor::kBottomRight}, Anchor::kBottom, {}, {0, height}};
}

/// A button with an icon before its text.
Button& AddCommand(Object& parent, std::string name, const Spot& spot, std::string key, Icon icon,
                   Color color = Theme::kSlate);
/// One of several alternatives. It is framed while its label has a colour.
Button& AddChoice(Object& parent, std::string name, const Spot& spot, std::string key);
/// A centred panel whose top kHeadingHeight units hold its heading.
Object& AddWindow(Object& parent, Vec2 size, std::string key);
inline constexpr float kHeadingHeight = 92;
/// A coin and a number. Returns the number, whose parent is the whole badge.
Label& AddPointsBadge(Object& parent, std::string name, const Spot& spot);
inline const Spot kPointsSpot = Spot::Inside(Anchor::kTopRight, {-24, -22}, {170, 48});

/// The game's name, with its line below.
void AddLogo(Object& parent, const Spot& spot);
/// A dark band along the top of the screen, with a heading.
void AddHeader(Object& parent, std::string key);
/// Named "Back", in the top left corner.
Button& AddBackButton(Object& parent);

/// A hidden and transparent panel of the chain, which darkens what lies behind it by `veil`.
FadeCanvas& AddChainPanel(Object& canvas, std::string name, float veil);
/// The alpha of a UiGroup, for clips.
Field Opacity();

}  // namespace Menu
}  // namespace bw
