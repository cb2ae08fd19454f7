/*
 * Computes two small offsets, a random shake and a curve-driven bob, that the controllers add to
 * the target's world-space offset before they read its position. The shake keeps one draw for a
 * short time and then replaces it. The bob reads a magnitude from the clock and a start time, so
 * its state has to be brought up to date first, as the overload that takes a distance does.
 */
#include "game/player/camera/vantry/components/sway_components.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace bw {

namespace Vantry::Cameras::Components {

Vec3 ScreenShakeComponent::GetShaking() {
    const std::tuple seeding{Seed, UseSpecificSeed, Mode};
    // The exchange stores the new settings as it compares them, so one change reseeds once. The
    // empty optional differs from any settings, so the first call seeds too.
    if (std::exchange(seededFor_, seeding) != seeding) rng_ = Rng(UseSpecificSeed ? Seed : Random().Next());
    if (!Enabled) {
        // Makes the first call after enabling draw at once.
        drawnAt_ = -kInfinity;
        return {};
    }
    if (Clock::Now() - drawnAt_ < RandomizeTime) return offset_;

    drawnAt_ = Clock::Now();
    const float up =
        Mode == Enums::ScreenShakeMode::Horizontal ? 0 : (rng_.Float() - 0.5f) * VerticalIntensity;
    const float right =
        Mode == Enums::ScreenShakeMode::Vertical ? 0 : (rng_.Float() - 0.5f) * HorizontalIntensity;
    return offset_ = CameraTransform().Up() * up + CameraTransform().Right() * right;
}

void HeadbobComponent::Initialize(CameraController& cameraController) {
    CameraComponent::Initialize(cameraController);
    Forced = false;
}

void HeadbobComponent::SetHeadbobState(float distance) {
    if (Reorienting && Clock::Now() - since_ >= ReadjustToNormalTime) Reorienting = false;
    const bool close = distance < FLOAT_TOLERANCE || (EnableRangedActivation && distance <= ActivationRange);
    const bool wanted = Forced || (Enabled && close);
    if (wanted == IsHeadbobbing || Reorienting) return;

    // Read before the flags and since_ change, because Magnitude depends on them. A bob that stops
    // at 0.4 then settles from 0.4 without a jump.
    settlingFrom_ = Magnitude();
    Reorienting = !wanted && std::abs(settlingFrom_) >= FLOAT_TOLERANCE;
    IsHeadbobbing = wanted;
    since_ = Clock::Now();
}

Vec3 HeadbobComponent::GetHeadbobModifier(float distance) {
    SetHeadbobState(distance);
    return GetHeadbobModifier();
}

float HeadbobComponent::Magnitude() const {
    const float elapsed = Clock::Now() - since_;
    if (IsHeadbobbing) return MagnitudeCurve(elapsed / DurationOfCurve) * ScaleOfCurve;
    return Reorienting ? Lerp(settlingFrom_, 0, Fraction(0, ReadjustToNormalTime, elapsed)) : 0;
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
