#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace bw {

/// An area whose drags are the axes "Mouse X" and "Mouse Y". While one is usable, a desktop player's
/// mouse is captured and drives it. It needs an Image, usually a clear one, to be touched.
class LookPad final : public PointerReceiver {
public:
    float sensitivity = 1;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::optional<int> finger_;
};

}  // namespace bw
