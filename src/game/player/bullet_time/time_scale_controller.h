#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace bw {

/// Slows the world while the bullet's victim is shown.
class TimeScaleController final : public Component {
public:
    float slowTimeScale = 0.3f;

    void SlowDownTime() const { Clock::SetScale(slowTimeScale); }
    void SpeedUpTime() const { Clock::SetScale(1); }
};

}  // namespace bw
