#include "engine/animation/animated.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw {

/// Gives each live Animated its turn, in the order they were enabled.
class AnimationStep final : public Service {
public:
    AnimationStep() : Service(Order::Animation) {}

    void List(Animated& animated) {
        if (!std::exchange(animated.listed_, true)) listed_.emplace_back(animated);
    }

    void Animate() override {
        const float scaled = Clock::FrameTime(), real = Clock::RealFrameTime();
        // By index: a hook may enable more, which then take their turn in this frame.
        for (size_t i = 0; i < listed_.size(); ++i) {
            Animated* animated = listed_[i].get();
            if (!animated || !animated->live()) continue;
            Guarded(*animated, [&] { animated->Advance(animated->unscaledTime ? real : scaled); });
        }
        std::erase_if(listed_, [](const Ref<Animated>& animated) {
            if (animated) animated->listed_ = animated->live();
            return !animated || !animated->listed_;
        });
    }

private:
    std::vector<Ref<Animated>> listed_;
};

void Animated::OnEnabled() {
    Use<AnimationStep>().List(*this);
}

}  // namespace bw
