/*
 * Runs a time up to `seconds` and hands the eased share to an effect, which applies it to the
 * object.
 */
#include "engine/addons/tweens/tween.h"

namespace bw {

float Eased(Easing easing, float progress) {
    const float left = 1 - Saturate(progress);
    constexpr float kSwing = 1.7f;
    switch (easing) {
        case Easing::SlowEnds: return Smooth(progress);
        case Easing::SlowArrival: return 1 - left * left;
        // Halfway, `left` is 0.5 and the share is 1 - 0.25 * (0.5 - 0.85) = 1.0875, already past
        // the goal.
        case Easing::Overshoot: return 1 - left * left * (left + kSwing * (left - 1));
        default: return Saturate(progress);
    }
}

Tween::Effect Tween::Moving(Vec3 fromLocal, Vec3 toLocal) {
    return [=](Object& target, float share) { target.SetLocalPosition(glm::mix(fromLocal, toLocal, share)); };
}

Tween::Effect Tween::Scaling(Vec3 from, Vec3 to) {
    return [=](Object& target, float share) { target.SetLocalScale(glm::mix(from, to, share)); };
}

void Tween::Play() {
    time_ = 0;
    playing_ = true;
    Advance(0);
}

void Tween::OnEnabled() {
    Animated::OnEnabled();
    if (playOnEnable) Play();
}

void Tween::Advance(float elapsed) {
    if (!playing_) return;
    time_ += elapsed;
    // Settled before the share is worked out, so the last step gives exactly 1 and a tween of 0
    // seconds never divides.
    playing_ = time_ < seconds;
    if (effect) effect(object(), playing_ ? Eased(easing, time_ / seconds) : 1);
}

}  // namespace bw
