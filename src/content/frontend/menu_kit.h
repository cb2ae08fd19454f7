#pragma once

#include <functional>

#include "content/interface/localized.h"
#include "content/interface/widgets.h"

namespace bw {

class ButtonScript;

/// Runs dressing that follows the state of a menu.
class MenuHooks final : public Component {
public:
    std::function<void(bool shown)> shownOrHidden;
    std::function<void()> eachFrame;

private:
    void OnEnabled() override;
    void OnDisabled() override;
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

}  // namespace Menu
}  // namespace bw
