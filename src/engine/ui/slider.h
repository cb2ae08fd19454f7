#pragma once

#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace bw {

class Image;
class Placement;

/// A value chosen by dragging along its object's rectangle.
class Slider final : public Control {
public:
    /// The values at the left (or bottom) end and at the other; either may be the greater.
    float from = 0;
    float to = 1;
    bool upright = false;
    Ref<Image> bar;       ///< Filled up to the value; optional.
    Ref<Placement> knob;  ///< A child that is anchored at the value; optional.
    Handlers<float> changed;

    float value() const { return value_; }
    /// Clamps to the range, and runs `changed` when this changes the value.
    void SetValue(float value);
    void SetValueQuietly(float value);
    /// How far the value lies along the range, 0..1.
    float share() const { return Fraction(from, to, value_); }

private:
    void OnCreate() override { SetValueQuietly(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;

    float value_ = 0;
};

}  // namespace bw
