/*
 * Every rotation made here ends in Turn, which clips it to the limits, rotates the shared camera
 * transform and records what was really turned. Outside requests come through Rotate, which a
 * timed turn can lock; the timed turn and smart follow call Turn themselves. Degrees for the
 * events only accumulate while turning, and listeners hear of them when CheckRotationDegreesEvents
 * runs.
 */
#include "game/player/camera/vantry/components/rotation_component.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace {

constexpr float kAligned = 0.00001f;

void RaiseEvents(const RotationFields::DegreesEvent& event, float& total) {
    // A trigger of 0 would make the step 0, and the loop below would never end.
    if (!event.Enabled || event.DegreesTrigger <= 0) return;
    const float step = event.DegreesTrigger * Sign(total);
    const auto raise = [&] {
        // Loops over a copy, so a listener may unregister during its call without upsetting the
        // iteration.
        for (Events::DegreesListener* listener : std::vector(event.RotationEventListeners))
            listener->DegreesRotated(step);
    };
    if (!event.ResetTotalAfterEachEvent) {
        // With a trigger of 90, a total of 200 raises twice and keeps 20; the resetting variant
        // raises once and drops the surplus.
        for (; std::abs(total) > event.DegreesTrigger; total -= step) raise();
    } else if (std::abs(total) >= event.DegreesTrigger) {
        // Cleared before the call, so that degrees turned by a listener count towards the next
        // event.
        total = 0;
        raise();
    }
}

}  // namespace

void RotationComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    // Without this, the first update would measure the followed object's movement from the default
    // position.
    if (const Ref<Object> followed = AutoRotation.SmartFollow.SmartFollowOrientationTransform) {
        lastFollowed_ = followed->position();
    }
}

bool RotationComponent::locked() const {
    return !Enabled || (autoRemaining_ > 0 && AutoRotation.DisableExternalRotationWhileAutoRotating);
}

void RotationComponent::Rotate(float horizontal, float vertical) {
    // Returns before following_ is touched, so a refused call to Rotate does not cancel smart
    // follow.
    if (locked()) return;
    following_ = false;
    Turn({horizontal, vertical});
}

void RotationComponent::Turn(Vec2 degrees) {
    if (!Enabled) return;
    if (Limits.EnableHorizontalLimits) {
        degrees.x =
            Clamp(limitTotals.x + degrees.x, Limits.HorizontalRight, Limits.HorizontalLeft) - limitTotals.x;
    }
    if (Limits.EnableVerticalLimits) {
        // Clamps the total, not the step: at 80 with a limit of 90, a turn of 20 becomes 10. If
        // the limits were narrowed past the total, the next turn brings it back inside, even a
        // turn of 0.
        degrees.y = Clamp(limitTotals.y + degrees.y, Limits.VerticalDown, Limits.VerticalUp) - limitTotals.y;
    }
    VirtualTransform& camera = CameraTransform();
    camera.Rotate(kUp, degrees.x, VirtualTransform::Space::World);
    // Right() is read after the horizontal turn, so the vertical one uses the new right axis.
    camera.Rotate(camera.Right(), degrees.y, VirtualTransform::Space::World);
    limitTotals += degrees;
    // The flags act as factors of 0 or 1, so a disabled event gathers no degrees.
    eventTotals_ += degrees * Vec2(HorizontalDegreesEvent.Enabled, VerticalDegreesEvent.Enabled);
}

void RotationComponent::TurnWithEvents(Vec2 degrees, bool trackRotation) {
    following_ = false;
    const Vec2 before = eventTotals_;
    Rotate(degrees.x, degrees.y);
    // Hides the turn from the events only; the limits still count it.
    if (!trackRotation) eventTotals_ = before;
}

void RotationComponent::SetRotation(float horizontal, float vertical, bool trackRotation) {
    // The totals can exceed a full circle, so they are wrapped first: at 370, a request for 30
    // turns by 20.
    TurnWithEvents({horizontal - WrapAngle(limitTotals.x), vertical - WrapAngle(limitTotals.y)},
                   trackRotation);
}

void RotationComponent::SetRotation(Quat rotation, bool trackRotation) {
    const Vec3 difference = ToEuler(rotation) - CameraTransform().EulerAngles();
    // Euler y is the horizontal angle and x the vertical one, hence the swap. Wrapping turns a
    // step from 350 to 10 into 20 instead of -340.
    TurnWithEvents({WrapAngle(difference.y), WrapAngle(difference.x)}, trackRotation);
}

void RotationComponent::AutoRotateBy(float horizontal, float vertical, float time,
                                     const Transformer& horizontalShape, const Transformer& verticalShape) {
    // Unless overrides are allowed, a request made during a timed turn is dropped, not queued.
    if (autoRemaining_ > 0 && !AutoRotation.AllowOverrides) return;
    // The time must be above 0; otherwise UpdateAutoRotate sees nothing left to do.
    autoRemaining_ = autoTime_ = time;
    autoDegrees_ = {horizontal, vertical};
    autoShapes_ = {horizontalShape, verticalShape ? verticalShape : horizontalShape};
}

void RotationComponent::AutoRotateTo(std::optional<float> horizontal, std::optional<float> vertical,
                                     float time, const Transformer& horizontalShape,
                                     const Transformer& verticalShape) {
    AutoRotateBy(horizontal ? WrapAngle(*horizontal - limitTotals.x) : 0,
                 vertical ? WrapAngle(*vertical - limitTotals.y) : 0, time, horizontalShape, verticalShape);
}

void RotationComponent::UpdateAutoRotate() {
    if (!AutoRotation.Enabled || autoRemaining_ <= 0) return;
    const auto progress = [this] {
        const float share = 1 - autoRemaining_ / autoTime_;
        return Vec2{Shape(autoShapes_[0], share), Shape(autoShapes_[1], share)};
    };
    // Each frame turns by the difference in shaped progress. Unshaped, 90 degrees over 2 s with
    // 1.5 s left go from a share of 0.25 to 0.5 in a 0.5 s frame, which is 22.5 degrees. Stopping
    // the remaining time at 0 makes the last share exactly 1.
    const Vec2 before = progress();
    autoRemaining_ = std::max(0.0f, autoRemaining_ - Clock::FrameTime());
    following_ = false;
    // Rotate could refuse this, since the running turn itself can set the lock.
    Turn((progress() - before) * autoDegrees_);
}

void RotationComponent::UpdateSmartFollow() {
    const SmartFollowSettings& settings = AutoRotation.SmartFollow;
    const Ref<Object> followed = settings.SmartFollowOrientationTransform;
    if (!followed) return;
    const float moved = Distance(followed->position(), lastFollowed_);
    const bool resting = settings.OnlyUpdateWhileMoving && moved <= settings.OnlyUpdateWhileMovingTolerance;
    const bool mouseRules = settings.DontUpdateIfMouseLocked && Input::MouseCaptured();
    const bool aligned = Angle(CameraTransform().Forward(), followed->forward()) <= kAligned;

    if (!AutoRotation.Enabled || !settings.Enabled || resting || mouseRules || aligned) {
        following_ = false;
    } else {
        // Once begun, following needs no further distance; it lasts until a condition above or
        // another turn ends it.
        following_ = following_ || (settings.AutoActivate && moved >= settings.DistanceActivation);
        if (!following_) return;  // The way he has come adds up until it is enough.
        SwingBehind(*followed);
    }
    // Skipped while waiting to activate, but done when following is held off, so distance covered
    // then does not count later.
    lastFollowed_ = followed->position();
}

void RotationComponent::SwingBehind(const Object& followed) {
    const SmartFollowSettings& settings = AutoRotation.SmartFollow;
    const Vec2 miss{AngleAbout(Flat(CameraTransform().Forward()), Flat(followed.forward()), kUp),
                    WrapAngle(360 - followed.euler().x - limitTotals.y)};
    const float total = std::abs(miss.x) + std::abs(miss.y);
    // Also keeps a total of 0 out of the division below.
    if (total == 0 || locked()) return;
    // With the default settings, a miss of 65 degrees is 20 over the 45 allowed, which adds 10 to
    // the 80 degrees a second.
    const float hurry =
        std::max(0.0f, total - settings.OrientateDegreesSpeedUpAngle) * settings.OrientateDegreesSpeedUpRate;
    // Both axes get the same share of their miss and so arrive together; Saturate prevents
    // overshooting in a long frame.
    Turn(miss * Saturate((settings.OrientateDegreesPerSecond + hurry) * Clock::FrameTime() / total));
}

void RotationComponent::CheckRotationDegreesEvents() {
    if (!Enabled) return;
    RaiseEvents(HorizontalDegreesEvent, eventTotals_.x);
    RaiseEvents(VerticalDegreesEvent, eventTotals_.y);
}

void RotationComponent::RegisterListener(Events::HorizontalDegreesListener& listener) {
    HorizontalDegreesEvent.RotationEventListeners.push_back(&listener);
}

void RotationComponent::RegisterListener(Events::VerticalDegreesListener& listener) {
    VerticalDegreesEvent.RotationEventListeners.push_back(&listener);
}

void RotationComponent::UnregisterListener(Events::DegreesListener& listener) {
    // Clears both lists, and every entry of a listener that was registered more than once.
    std::erase(HorizontalDegreesEvent.RotationEventListeners, &listener);
    std::erase(VerticalDegreesEvent.RotationEventListeners, &listener);
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
