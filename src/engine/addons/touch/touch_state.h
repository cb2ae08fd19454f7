#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/service.h"

namespace bw {

/// What the on-screen controls have reported in this frame. Read it through TouchControls.
class TouchState final : public Service {
public:
    struct ButtonState {
        int presses = 0;
        bool pressed = false;
        bool released = false;
    };

    TouchState() : Service(Order::Input) {}

    Vec2 look;
    std::map<std::string, ButtonState, std::less<>> buttons;

private:
    void ReadInput() override {
        look = {};
        for (auto& [name, button] : buttons) button.pressed = button.released = false;
    }
};

}  // namespace bw
