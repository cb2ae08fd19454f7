/*
 * Shows one pooled element for each call in a frame. A call takes the next slot, creates its
 * objects if the pool is too short, and updates place, colours and text; at the end of the frame
 * the slots left over are hidden and the count starts again. A click sets a flag on its slot,
 * which the next Button call to reach that slot reports and clears.
 */
#include "engine/ui/immediate.h"

#include "engine/platform/display.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace bw {
namespace {

constexpr int kOverEverything = 100;

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Vec2 ImmediateGui::ScreenSize() {
    return Vec2(glm::max(Display::Size(), 1));
}

void ImmediateGui::OnCreate() {
    // A canvas that is already there keeps its own order.
    if (!Get<Canvas>()) object().Add<Canvas>().order = kOverEverything;
}

ImmediateGui::Element& ImmediateGui::Next(Rect pixels, std::string_view text, const GuiStyle& style,
                                          bool pressable) {
    if (used_ == elements_.size()) {
        Element made;
        Object& element = object().AddChild("Element " + std::to_string(used_));
        element.Add<Placement>();
        made.object = element;
        made.plate = element.Add<Image>();
        made.label = element.AddChild("Text").Add<Label>();
        made.label->wraps = false;
        elements_.push_back(made);
    }
    // This reference lasts only until the pool grows, so callers must be done with it before the
    // next call.
    Element& element = elements_[used_++];
    if (pressable && !element.button) {
        element.button = element.object->Add<bw::Button>();
        // The handler keeps an index because growing the vector moves its elements. The count has
        // already gone up, hence the 1 taken off.
        element.button->clicked.Add([this, index = used_ - 1] { elements_.at(index).clicked = true; });
    }
    if (!pressable && element.button) {
        DestroyComponent(element.button);
        element.button = nullptr;
    }

    // Pixels from the top left become canvas units from the top left corner.
    const float scale = std::max(Get<Canvas>()->scale(), 1e-3f);
    // At scale 2, pixel (100, 40) becomes (50, -20), as canvas units count upwards.
    element.object->Get<Placement>()->Set(
        Spot::Inside(Anchor::kTopLeft, Vec2{pixels.min.x, -pixels.min.y} / scale, pixels.size() / scale));
    element.object->SetActive(true);
    element.plate->color = Times(style.plate, tint);
    // Dividing by the scale keeps the font size in screen pixels.
    element.label->size = static_cast<float>(style.fontSize) / scale;
    if (element.label->text() != text) {
        element.label->SetText(std::string(text));
        // Named after what it says, so that a scripted finger finds it like any other control.
        if (!text.empty()) element.object->SetName(std::string(text));
    }
    const bool held = element.button && element.button->held();
    const bool hovered = element.button && element.button->hovered();
    element.label->color = Times(held      ? style.pressedText
                                 : hovered ? style.hoverText
                                           : style.normalText,
                                 tint);
    return element;
}

void ImmediateGui::Box(Rect pixels, std::string_view text, const GuiStyle& style) {
    Next(pixels, text, style, false);
}

bool ImmediateGui::Button(Rect pixels, std::string_view text, const GuiStyle& style) {
    Element& element = Next(pixels, text, style, true);
    return std::exchange(element.clicked, false);
}

void ImmediateGui::OnLateFrame() {
    Hide(used_);
    used_ = 0;
}

void ImmediateGui::OnDisabled() {
    Hide(0);
    // Without this, calls after a disable in mid-frame would start at a later slot.
    used_ = 0;
}

void ImmediateGui::Hide(size_t from) {
    for (size_t index = from; index < elements_.size(); ++index) {
        // A click that no call collected is dropped, so it cannot show up when the slot is used
        // again.
        elements_[index].clicked = false;
        if (elements_[index].object) elements_[index].object->SetActive(false);
    }
}

}  // namespace bw
