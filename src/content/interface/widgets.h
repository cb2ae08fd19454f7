#pragma once

#include <string>

#include "content/interface/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

/// Builders of themed interface objects. Each adds one last child to `parent`. Only controls, panels and
/// veils take presses.
namespace bw::Widgets {

/// A new root object with a Canvas and a UiGroup.
Object& MakeCanvas(std::string name, int order = 0);

/// An empty rectangle.
Object& AddArea(Object& parent, std::string name, const Spot& spot = Spot::Fill());
Image& AddImage(Object& parent, std::string name, const Spot& spot, SpritePtr sprite, Color color = kWhite);
Image& AddIcon(Object& parent, std::string name, const Spot& spot, Icon icon, Color color = Theme::kPaper);
Object& AddPanel(Object& parent, std::string name, const Spot& spot);
/// The ground of a menu, dialogue or end panel: it darkens the whole parent, stops every touch and bound
/// key behind it, and frees the mouse.
Object& AddVeil(Object& parent, std::string name, float opacity = 0.65f);

/// One line in stencil letters.
Label& AddTitle(Object& parent, std::string name, const Spot& spot, std::string text,
                float size = Theme::kTitleSize);
Label& AddLabel(Object& parent, std::string name, const Spot& spot, std::string text,
                float size = Theme::kTextSize, Label::Align align = Label::Align::Center);
/// Bold and outlined, to be read over the picture.
Label& AddHudLabel(Object& parent, std::string name, const Spot& spot, std::string text,
                   float size = Theme::kTextSize, Label::Align align = Label::Align::Center);

/// Its own Image is the plate, whose colour may be changed; child 0 has the Label.
Button& AddTextButton(Object& parent, std::string name, const Spot& spot, std::string text,
                      Color color = Theme::kSlate);
/// The same with an icon as child 0.
Button& AddIconButton(Object& parent, std::string name, const Spot& spot, Icon icon,
                      Color color = Theme::kSlate);
/// Its own Image is the whole face, which another ButtonFace can replace. It has no children.
Button& AddRoundButton(Object& parent, std::string name, const Spot& spot, Icon icon,
                       Color disc = Theme::kNight);

/// A groove with a bar in it. Returns the bar, which is the groove's child 0, full.
Image& AddBar(Object& parent, std::string name, const Spot& spot, Color color = Theme::kHealthy);
/// A tick box; about 48 units square suits it.
Toggle& AddToggle(Object& parent, std::string name, const Spot& spot, bool on);
/// Upright when the spot is higher than wide; about 48 units across suits it.
Slider& AddSlider(Object& parent, std::string name, const Spot& spot, float from, float to, float value);

}  // namespace bw::Widgets
