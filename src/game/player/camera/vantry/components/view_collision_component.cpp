/*
 * Casts rays from points around the target toward the camera's back and shortens the allowed
 * distance where they are blocked. With thickness checking on, a blocked ray counts only if the
 * obstacle is wide enough at each tested angle, which further rays to both sides measure.
 */
#include "game/player/camera/vantry/components/view_collision_component.h"

#include "engine/physics/physics.h"

namespace bw {

namespace Vantry::Cameras::Components {

float ViewCollisionComponent::CalculateMaximumDistanceFromTarget(Vec3 target, float furthest,
                                                                 bool enabled) const {
    float best = furthest;
    if (!enabled) return best;
    // With the default samples, whose z is zero, each ray is only as long as the best distance so
    // far. If the first is blocked at 6 of 10, the next looks no further than 6.
    for (const Vec3& sample : SamplingPoints) {
        const Vec3 start = target + CameraTransform().Rotation * sample;
        const float length = best - sample.z;
        const std::optional<float> blocked = Cast(start, length);
        if (blocked && (!ThicknessChecking.Enabled || IsThick(start, length))) best = *blocked;
    }
    return best;
}

std::optional<float> ViewCollisionComponent::Cast(Vec3 start, float length) const {
    const Ray back{start, -CameraTransform().Forward()};
    for (const Hit& hit : Physics::CastRayThrough(back, length, LineOfSightLayers & kQueriedLayers)) {
        if (std::ranges::count(IgnoreTheseObjects, hit.object) == 0) return hit.distance;
    }
    return std::nullopt;
}

bool ViewCollisionComponent::IsThick(Vec3 start, float length) const {
    // The clamp keeps the shift within an int; 5 checks give 32 steps.
    const int steps = 1 << std::clamp(ThicknessChecking.NumberOfChecks, 0, 20);
    for (int i = 1; i <= ThicknessChecking.NumberOfAngles; ++i) {
        // Half a turn is enough because both directions along each line are measured. Without any
        // angles the obstacle counts as thick.
        const float angle =
            180.0f * static_cast<float>(i) / static_cast<float>(ThicknessChecking.NumberOfAngles);
        const Vec3 side = AxisRotation(CameraTransform().Forward(), angle) * CameraTransform().Right();
        if (Extent(start, length, side, steps) + Extent(start, length, -side, steps) < steps) return false;
    }
    return true;
}

int ViewCollisionComponent::Extent(Vec3 start, float length, Vec3 side, int steps) const {
    int found = 0, low = 1, high = steps;
    // Bisects, taking the obstacle to be unbroken from the start outward. With 32 steps and a
    // reach of 10, it tries 16, 8, 12, 10 and 11, then returns 10.
    for (int k = std::max(1, high / 2);;) {
        const float reach =
            ThicknessChecking.ThicknessThreshhold * static_cast<float>(k) / static_cast<float>(steps);
        if (Cast(start + side * reach, length)) {
            found = low = k;
            if (k >= high) return found;
            k += (high - k + 1) / 2;
        } else {
            high = k;
            const int next = k - (k - low + 1) / 2;
            if (next == found || next < 1 || k <= low) return found;
            k = next;
        }
    }
}

}  // namespace Vantry::Cameras::Components

}  // namespace bw
