/*
 * Eases the camera's distance toward the desired one, while obstacles cap the result at once. Each
 * call first decides whether a zoom runs, then adapts a running one to changed settings, then
 * reads the distance from elapsed time or a uniform speed.
 */
#include "game/player/camera/vantry/components/zoom_component.h"

#include "engine/scene/clock.h"

namespace bw {

namespace Vantry::Cameras::Components {

float ZoomComponent::CalculateDistanceFromTarget(float current, float calculated, float desired) {
    UpdateState(current, calculated, desired);
    float distance = desired;
    if (IsZoomingIn || IsZoomingOut) {
        Retarget(desired);
        distance = UniformSpeed ? MoveToward(current, desired, speed() * Clock::FrameTime())
                                : Lerp(from_, desired, Progress());
    }
    // The minimum is applied last, so it wins even over an obstacle: a free distance of 4 with a
    // minimum of 5 gives 5.
    return std::max(std::min(distance, calculated), MinimumDistance);
}

void ZoomComponent::UpdateState(float current, float calculated, float desired) {
    const bool atLimit = std::abs(current - calculated) <= FLOAT_TOLERANCE;
    const bool in = atLimit && current > desired + FLOAT_TOLERANCE && !SnapIn;
    const bool out = std::min(calculated, desired) > current + FLOAT_TOLERANCE && !SnapOut;
    // Only a newly started direction resets the clock; a zoom already running is left to Retarget.
    const bool begins = (in && !IsZoomingIn) || (out && !IsZoomingOut);
    IsZoomingIn = in;
    IsZoomingOut = out;
    if (!begins) return;
    began_ = Clock::Now();
    from_ = current;
    desired_ = desired;
    speed_ = speed();
}

float ZoomComponent::Progress() const {
    return speed_ > 0 ? (Clock::Now() - began_) / speed_ : 1;
}

/// Takes a new goal or duration without a jump.
void ZoomComponent::Retarget(float desired) {
    if (speed_ != speed()) {
        // Moves the start so that progress is unchanged: 0.25 s into 0.5 s becomes 0.5 s into 1 s.
        began_ = Clock::Now() - Progress() * speed();
        speed_ = speed();
    }
    if (std::abs(desired - desired_) <= FLOAT_TOLERANCE) return;
    const float reached = Lerp(from_, desired_, Progress());
    if (EnableAddPercentageOnScroll) began_ = std::min(Clock::Now(), began_ + PercentageToAdd * speed_);
    // Solves for the start that puts the new path through the point reached. At 8, halfway, with a
    // new goal of 4, the start becomes 12. Reaching t = 1 would divide by zero.
    if (const float t = Progress(); t < 1) from_ = (reached - desired * t) / (1 - t);
    desired_ = desired;
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
