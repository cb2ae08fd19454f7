#pragma once

#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace bw {

/// Runs handlers for what a pointer does to it. It needs an Image on or below its object to be touched.
class Button final : public Control {
public:
    Handlers<> clicked;
    Handlers<> pressed;
    Handlers<> released;
    Handlers<> entered;
    Handlers<> left;
    Handlers<const PointerEvent&> dragged;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
    void OnPointerArrive(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
};

}  // namespace bw
