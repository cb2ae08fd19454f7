#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace bw {

/// Makes presses on its object readable by name, through TouchControls.
class TouchButton final : public PointerReceiver {
public:
    explicit TouchButton(std::string name) : name_(std::move(name)) {}

private:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string name_;
    int presses_ = 0;
};

}  // namespace bw
