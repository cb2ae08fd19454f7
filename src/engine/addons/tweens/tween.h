#pragma once

#include <functional>

#include "engine/animation/animated.h"

namespace bw {

enum class Easing {
    Even,
    SlowEnds,
    SlowArrival,
    /// Passes the goal by about a tenth and settles back.
    Overshoot,
};

/// The share of the way covered at `progress` 0..1.
float Eased(Easing easing, float progress);

/// Carries one value from a start to a goal over a time.
class Tween final : public Animated {
public:
    /// Shows a share of the way: 0 is the start, 1 the goal, and an easing may go past that.
    using Effect = std::function<void(Object& target, float share)>;

    Effect effect;
    float seconds = 0.5f;
    Easing easing = Easing::SlowArrival;
    bool playOnEnable = false;

    static Effect Moving(Vec3 fromLocal, Vec3 toLocal);
    static Effect Scaling(Vec3 from, Vec3 to);

    /// Shows the start at once and runs from there.
    void Play();
    bool playing() const { return playing_; }

private:
    void OnEnabled() override;
    void Advance(float elapsed) override;

    float time_ = 0;
    bool playing_ = false;
};

}  // namespace bw
