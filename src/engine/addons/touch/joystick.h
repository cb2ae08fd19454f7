#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer.h"

namespace bw {

/// An on-screen stick, deflected from the centre of its object's rectangle. WASD and the arrows drive
/// it too, while a finger could.
class Joystick final : public PointerReceiver {
public:
    std::string sidewaysAxis = "Horizontal";
    std::string forwardAxis = "Vertical";
    Ref<Object> knob;   ///< Moved by its local position; optional.
    float travel = 70;  ///< Canvas units from the centre to full deflection.
    /// The sideways value of keys held straight forward or back. A thumb is never exactly straight, and
    /// some vehicles count on that.
    float keyDrift = 0;

    /// At most 1 long.
    Vec2 value() const { return value_; }
    /// Deflects the stick as keys would, unless a finger holds it.
    void Steer(Vec2 keys);

private:
    void OnCreate() override;
    void OnDisabled() override { Deflect({}); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Deflect(Vec2 value);

    std::optional<int> finger_;
    Vec2 value_;
};

}  // namespace bw
