#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

class Button;
class Image;
class Label;

/// How the immediate interface draws a box or a button: text colours by state, and its plate.
struct GuiStyle {
    Color normalText = kWhite, pressedText = kWhite, hoverText = kWhite;
    Color plate{0.12f, 0.13f, 0.12f, 0.82f};
    int fontSize = 14;  ///< Screen pixels.
};

/// An interface that a component draws anew each frame: every Box and Button call shows one element at a
/// rectangle given in screen pixels from the top left, and what was not asked for by the end of a frame is
/// hidden. Elements are matched to calls by their order in the frame. Put it on its own object; it makes
/// its canvas.
class ImmediateGui final : public Component {
public:
    /// Multiplies every colour.
    Color tint = kWhite;

    ImmediateGui() { SetStepOrder(kEngineStepOrder); }

    /// A plate with a line of text, which touches do not pass.
    void Box(Rect pixels, std::string_view text, const GuiStyle& style);
    /// True in the frame in which the button was clicked.
    bool Button(Rect pixels, std::string_view text, const GuiStyle& style);

    /// The screen's size in pixels.
    static Vec2 ScreenSize();

private:
    struct Element {
        Ref<Object> object;
        Ref<Image> plate;
        Ref<Label> label;
        Ref<bw::Button> button;
        bool clicked = false;
    };

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    Element& Next(Rect pixels, std::string_view text, const GuiStyle& style, bool pressable);
    void Hide(size_t from);

    std::vector<Element> elements_;
    size_t used_ = 0;
};

}  // namespace bw
