#pragma once

#include "game/player/camera/vantry/components/input_components.h"
#include "game/player/camera/vantry/components/sway_components.h"
#include "game/player/camera/vantry/components/target_components.h"
#include "game/player/camera/vantry/components/view_collision_component.h"
#include "game/player/camera/vantry/components/zoom_component.h"

namespace bw {

namespace Vantry::Cameras {

/// The base of the controllers that stand some distance behind a target, short of obstacles.
template <class ZoomKind, class TargetKind = Components::TargetComponent>
class BoomController : public CameraController {
public:
    float DesiredDistance = 0;
    TargetKind Target;
    ZoomKind Zoom;
    Components::ViewCollisionComponent ViewCollision;
    Components::HeadbobComponent Headbob;
    Components::ScreenShakeComponent ScreenShake;

protected:
    /// Adds this frame's head bob and shake to the target's offsets.
    void Sway() {
        Target.AddWorldSpaceOffset(Headbob.GetHeadbobModifier(_previousDistance));
        Target.AddWorldSpaceOffset(ScreenShake.GetShaking());
    }

    float DistanceFrom(Vec3 target, float current, float desired) {
        const float free =
            ViewCollision.CalculateMaximumDistanceFromTarget(target, std::max(desired, current));
        return Zoom.CalculateDistanceFromTarget(current, free, desired);
    }

    /// Ends a frame's work.
    void StandBehind(Vec3 target, float distance) {
        CameraTransform.Position = target - CameraTransform.Forward() * distance;
        _previousDistance = distance;
        Target.ClearAdditionalOffsets();
    }

    void FollowTarget() {
        Sway();
        const Vec3 target = Target.GetTarget();
        StandBehind(target, DistanceFrom(target, _previousDistance, DesiredDistance));
    }

    float _previousDistance = 0;
};

/// A boom that the mouse wheel lengthens and shortens.
template <class ZoomKind>
class ZoomingController : public BoomController<ZoomKind> {
public:
    float MinZoomDistance = 0;
    float MaxZoomDistance = 50;
    Components::InputComponent Input;
    Components::EasyTesselInputComponent EasyTesselInput;

protected:
    /// Reads this frame's input, and applies its zoom.
    Components::InputValues TakeInput() {
        EasyTesselInput.AppendInput();
        const Components::InputValues input = Input.ProcessedInput();
        Input.ClearInput();
        float& desired = this->DesiredDistance;
        if (input.ZoomIn) desired = std::max({desired + *input.ZoomIn, 0.0f, MinZoomDistance});
        if (input.ZoomOut) desired = std::min(desired + *input.ZoomOut, MaxZoomDistance);
        return input;
    }
};

}  // namespace Vantry::Cameras

}  // namespace bw
