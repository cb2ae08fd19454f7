#pragma once

#include "game/player/camera/vantry/camera_component.h"

namespace bw {

namespace Vantry::Cameras::Components {

struct ZoomFields {
    static constexpr std::string_view kName = "ZoomComponent";
    float MinimumDistance = 0;
    bool SnapIn = false, SnapOut = false;
    /// The speeds are metres a second; otherwise they are the seconds that a zoom lasts.
    bool UniformSpeed = false;
    float ZoomInSpeed = 0.5f, ZoomOutSpeed = 0.5f;
    /// Each further notch of the wheel prolongs a running zoom by this share.
    bool EnableAddPercentageOnScroll = true;
    float PercentageToAdd = 0.15f;
};

/// Eases the camera's distance toward the desired one. An obstacle pulls it in at once.
class ZoomComponent : public ComponentWith<ZoomFields> {
public:
    bool IsZoomingIn = false;
    bool IsZoomingOut = false;

    /// `calculated` is as far as obstacles let the camera go.
    float CalculateDistanceFromTarget(float current, float calculated, float desired);

private:
    float speed() const { return IsZoomingIn ? ZoomInSpeed : ZoomOutSpeed; }
    float Progress() const;
    void UpdateState(float current, float calculated, float desired);
    void Retarget(float desired);

    float began_ = 0;
    float from_ = 0;
    float desired_ = 0;
    float speed_ = 0;
};

/// The same with gentler defaults.
class ZoomComponentOldV1 final : public ZoomComponent {
public:
    static constexpr std::string_view kName = "ZoomComponentOldV1";

    ZoomComponentOldV1() {
        ZoomInSpeed = ZoomOutSpeed = 0.6f;
        PercentageToAdd = 0.1f;
    }
    std::string_view typeName() const override { return kName; }
};

}  // namespace Vantry::Cameras::Components

}  // namespace bw
