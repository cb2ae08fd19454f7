#pragma once

#include <optional>

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {

struct ViewCollisionFields {
    /// Lets the camera stay behind an obstacle narrower than the threshold.
    struct Thickness {
        bool Enabled = false;
        float ThicknessThreshhold = 0.1f;
        int NumberOfChecks = 5;  ///< Halvings of the threshold.
        int NumberOfAngles = 4;
    };

    static constexpr std::string_view kName = "ViewCollisionComponent";
    bool Enabled = true;
    LayerMask LineOfSightLayers;
    std::vector<Ref<Object>> IgnoreTheseObjects;
    /// Where the rays start, from the target and in the camera's axes.
    std::vector<Vec3> SamplingPoints{{0, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {0.5f, 0, 0}, {-0.5f, 0, 0}};
    Thickness ThicknessChecking;
};

/// Finds how far behind its target the camera can stand and still see it.
class ViewCollisionComponent final : public ComponentWith<ViewCollisionFields> {
public:
    float CalculateMaximumDistanceFromTarget(Vec3 target, float furthest, bool enabled) const;
    float CalculateMaximumDistanceFromTarget(Vec3 target, float furthest) const {
        return CalculateMaximumDistanceFromTarget(target, furthest, Enabled);
    }

private:
    /// The distance to the first obstacle toward the camera's back.
    std::optional<float> Cast(Vec3 start, float length) const;
    bool IsThick(Vec3 start, float length) const;
    /// How many of `steps` parts of the threshold the obstacle reaches to one side.
    int Extent(Vec3 start, float length, Vec3 side, int steps) const;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
