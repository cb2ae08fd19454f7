#pragma once

#include <optional>

#include "engine/core/rng.h"
#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {
namespace Enums {
enum class ScreenShakeMode { HorizontalAndVertical, Horizontal, Vertical };
}

struct ScreenShakeFields {
    static constexpr std::string_view kName = "ScreenShakeComponent";
    bool Enabled = false;
    Enums::ScreenShakeMode Mode = Enums::ScreenShakeMode::HorizontalAndVertical;
    float HorizontalIntensity = 0.3f, VerticalIntensity = 0.3f;
    bool UseSpecificSeed = true;
    int Seed = 0;
    float RandomizeTime = 0.035f;  ///< Seconds for which an offset holds.
};

class ScreenShakeComponent final : public ComponentWith<ScreenShakeFields> {
public:
    /// The offset for the target.
    Vec3 GetShaking();

private:
    std::optional<std::tuple<int, bool, Enums::ScreenShakeMode>> seededFor_;
    Rng rng_{0};
    float drawnAt_ = -kInfinity;
    Vec3 offset_;
};

struct HeadbobFields {
    static constexpr std::string_view kName = "HeadbobComponent";
    bool Enabled = false;
    bool Forced = false;
    bool EnableRangedActivation = false;
    float ActivationRange = 0;
    std::function<float(float)> MagnitudeCurve = [](float t) { return Smooth(Bounce(t, 1)); };
    float DurationOfCurve = 0.5f;
    float ScaleOfCurve = 0.5f;
    float ReadjustToNormalTime = 0.5f;
};

/// Bobs the view while the camera is at its target, as in first person.
class HeadbobComponent final : public ComponentWith<HeadbobFields> {
public:
    bool IsHeadbobbing = false;
    bool Reorienting = false;  ///< It settles after bobbing.

    void Initialize(CameraController& cameraController) override;
    void SetHeadbobState(float distance);
    /// The offset for the target.
    Vec3 GetHeadbobModifier() const { return CameraTransform().Up() * Magnitude(); }
    Vec3 GetHeadbobModifier(float distance);

private:
    float Magnitude() const;

    float since_ = 0;
    float settlingFrom_ = 0;
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
