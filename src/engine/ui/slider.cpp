/*
 * Turns a pointer's place along the rectangle into a value, and moves the bar and knob to match.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui.h"

namespace bw {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueQuietly(value);
    if (value_ != before) changed.Run(*this, value_);
}

void Slider::SetValueQuietly(float value) {
    value_ = Clamp(value, std::min(from, to), std::max(from, to));
    if (bar) bar->SetFill(share());
    if (knob) {
        const Vec2 point = upright ? Vec2{0.5f, share()} : Vec2{share(), 0.5f};
        knob->anchors = {point, point};
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnPointerMove(event);
}

void Slider::OnPointerMove(const PointerEvent& event) {
    const int axis = upright ? 1 : 0;
    const float reach = Ui::SizeOf(object())[axis] / 2;
    // On a slider 200 units wide, a pointer 50 right of the centre is Fraction(-100, 100, 50) =
    // 0.75 of the way, so a range from 10 to 0 gives 2.5.
    SetValue(Lerp(from, to, Fraction(-reach, reach, Ui::ToElement(object(), event.position)[axis])));
}

}  // namespace bw
