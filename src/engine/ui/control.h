#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer.h"

namespace bw {

/// What buttons, toggles and sliders share: they can be disarmed, and they tint their object's whole
/// tree to show their state.
class Control : public PointerReceiver {
public:
    /// While clear, touches stop here and nothing on this object answers them.
    bool usable = true;
    Color hoverTint{1.12f, 1.12f, 1.12f};
    Color pressedTint{0.72f, 0.72f, 0.72f};
    Color unusableTint{0.6f, 0.6f, 0.6f, 0.6f};

    bool held() const { return presses_ > 0; }
    bool hovered() const { return hovers_ > 0; }
    Color tint() const {
        return !usable ? unusableTint : held() ? pressedTint : hovers_ > 0 ? hoverTint : kWhite;
    }

    void OnPointerDown(const PointerEvent& /*event*/) override { ++presses_; }
    void OnPointerUp(const PointerEvent& /*event*/) override { --presses_; }
    void OnPointerArrive(const PointerEvent& /*event*/) override { ++hovers_; }
    void OnPointerLeave(const PointerEvent& /*event*/) override { --hovers_; }

private:
    int presses_ = 0;
    int hovers_ = 0;
};

}  // namespace bw
