/*
 * Turns target objects into the point that a camera looks at, and glides between points when the
 * target changes. Switch holds only the start time and duration of a glide; the components keep
 * its ends and do the interpolation. Both gliding components re-read the position of the object
 * they are heading for on each call, so a glide ends on a target that moves.
 */
#include "game/player/camera/vantry/components/target_components.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw {

namespace Vantry::Cameras::Components {

void TargetComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    if (!Target) Log::Warning("There is no Target for this TargetComponent.");
}

void Switch::Begin(const SwitchSettings& settings, Vec3 from, Vec3 to) {
    began_ = Clock::Now();
    // Over 6 metres, a SwitchSpeed of 2 lasts 3 seconds at constant speed and 2 seconds otherwise.
    // A duration of zero or less means that running() is false from the start.
    const bool byDistance = settings.ConstantSwitchSpeedInit && settings.SwitchSpeed > 0;
    duration_ = byDistance ? Distance(from, to) / settings.SwitchSpeed : settings.SwitchSpeed;
}

bool Switch::running() const {
    return Clock::Now() - began_ < duration_;
}

// Divides by the duration, so callers ask only while running() is true, which implies a positive
// one.
float Switch::Progress(const SwitchSettings& settings) const {
    return Shape(settings.LerpTransformer, (Clock::Now() - began_) / duration_);
}

void SwitchTargetComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    if (!Target) return Log::Error("There is no target for this SwitchTargetComponent.");
    // Marks the first target as already current, so the first GetTarget does not glide to it.
    current_ = Target;
    previousPoint_ = PointOf(*Target);
}

Vec3 SwitchTargetComponent::GetTarget() {
    // Clearing Target starts nothing: the point stays with the object followed before.
    if (Target && Target != current_) {
        if (current_) previousPoint_ = PointOf(*current_);
        current_ = Target;
        switch_.Begin(*this, previousPoint_, PointOf(*current_));
    }
    if (!current_) return previousPoint_;
    if (IsSwitching()) return Lerp(previousPoint_, PointOf(*current_), switch_.Progress(*this));
    return previousPoint_ = PointOf(*current_);
}

void MultipleRelativeTargetComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    // An empty list passes this test too, as both counts are zero.
    if (std::ranges::count(Targets, nullptr) == std::ssize(Targets)) {
        Log::Error("There is no target for this MultipleRelativeTargetComponent.");
    }
}

Vec3 MultipleRelativeTargetComponent::Resolve(Vec3 point, Mode mode, bool maintainTarget) {
    // No new choice is made during a glide, so a target that becomes closer meanwhile has to wait
    // until it ends.
    if (IsSwitching() && previous_ && current_)
        return Lerp(PointOf(*previous_), PointOf(*current_), switch_.Progress(*this));
    const Ref<Object> chosen = maintainTarget && current_ ? current_ : Choose(point, mode);
    // Choose throws rather than return null, so current_ is set whenever the two are equal.
    if (chosen == current_) return PointOf(*current_);

    previous_ = std::exchange(current_, chosen);
    if (SwitchSpeed <= 0 || !previous_) return PointOf(*current_);
    switch_.Begin(*this, PointOf(*previous_), PointOf(*current_));
    // The glide has only just begun, so its first point is still that of the former target.
    return PointOf(*previous_);
}

Ref<Object> MultipleRelativeTargetComponent::Choose(Vec3 point, Mode mode) const {
    if (mode != Mode::Closest && mode != Mode::Furthest && mode != Mode::Random) {
        throw std::logic_error("The switch mode must be set to closest, furthest, or random.");
    }
    std::vector<Ref<Object>> candidates = Targets;
    std::erase(candidates, nullptr);
    if (candidates.empty()) throw std::logic_error("No target could be found.");
    if (mode == Mode::Random) return Random().Pick(candidates);
    // Negating the distances lets one minimum search serve both modes: 3 and 8 become -3 and -8,
    // and the furthest wins.
    const float sign = mode == Mode::Closest ? 1 : -1;
    return std::ranges::min(candidates, {},
                            [&](const Ref<Object>& each) { return sign * Distance(PointOf(*each), point); });
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
