#pragma once

#include <string>

#include "engine/scene/object.h"

namespace bw {

class Label;

/// The mission's clock. The level is lost when it reaches 0, where it stops.
class TimerClass final : public Component {
public:
    float time = 0;  ///< Seconds left.
    Ref<Label> txt;

    // The time left, for display.
    int minutes = 0;
    int seconds = 0;
    std::string now;

    void decreaseTimeRemaining();

private:
    void OnStart() override;
    void OnFrame() override;

    void SplitTime();

    bool expired_ = false;
};

}  // namespace bw
