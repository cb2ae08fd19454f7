#pragma once

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace bw {

/// Slides its own object with the arrows or WASD.
class MovePlayer final : public Component {
public:
    float mSpeed = 5;

private:
    void OnFrame() override {
        const Vec3 direction{Input::RawAxis("Horizontal"), 0, Input::RawAxis("Vertical")};
        object().MoveLocally(direction * mSpeed * Clock::FrameTime());
    }
};

}  // namespace bw
