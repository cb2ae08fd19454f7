#pragma once

#include "engine/ui/pointer.h"

namespace bw {

class Image;

/// The mounted gun's fire button.
class FireMachineGun final : public PointerReceiver {
public:
    static inline bool Fire = false;  ///< The button is held.

    void OnPointerDown(const PointerEvent&) override { Fire = true; }
    void OnPointerUp(const PointerEvent&) override { Fire = false; }

private:
    void OnDisabled() override { Fire = false; }
};

/// The overheat gauge: its image's fill is what the gun has left.
class CoolDownImageMachineGun final : public Component {
public:
    static inline Ref<CoolDownImageMachineGun> Instance;

    Ref<Image> cooldownimage;
    /// Fill a second. A shot costs one frame's worth, and a frame without firing gives as much back.
    float speed = 0;

    void UnFillImage();
    void FillImage();

private:
    void OnStart() override;
};

}  // namespace bw
