/*
 * Defines cameras that turn by themselves: one turns with its target, one looks from a fixed place
 * and one keeps a set direction. They share the boom's frame: the rotation is settled first, then
 * sway is added to the target, the distance is limited by obstacles and zoom, and the camera is
 * put behind the target. The distance used is kept for the next frame, so Begin has to give it a
 * first value.
 */
#pragma once

#include "game/player/camera/vantry/components/follow_rotation_component.h"
#include "game/player/camera/vantry/components/rotation_component.h"
#include "game/player/camera/vantry/controllers/boom_controller.h"

namespace bw {

// The controllers that the player does not turn.
namespace Vantry::Cameras {

/// Stays behind its target as that turns.
template <class ZoomKind>
class FollowController final : public ZoomingController<ZoomKind> {
public:
    Components::FollowRotationComponent FollowRotation;

    void UpdateCamera() override {
        FollowRotation.UpdateRotation();
        // Called for its effect on DesiredDistance and to clear the input; the returned values,
        // turning included, are dropped. It has to come before FollowTarget, which reads that
        // distance.
        this->TakeInput();
        this->FollowTarget();
    }

private:
    void AddCameraComponents() override {
        this->AddInOrder({&this->Zoom, &this->Target, &FollowRotation, &this->ViewCollision, &this->Headbob,
                          &this->ScreenShake, &this->Input, &this->EasyTesselInput});
    }
    void Begin() override { this->_previousDistance = this->DesiredDistance; }
};

using FollowCameraController = FollowController<Components::ZoomComponent>;
using FollowCameraControllerOldV1 = FollowController<Components::ZoomComponentOldV1>;

/// Watches its target from a fixed place, and comes nearer only to get past an obstacle.
template <class ZoomKind, bool kNeverBeyondThePlace>
class HoldPositionController final : public BoomController<ZoomKind> {
public:
    // Must be set by the time Begin runs, as its position is read there.
    Ref<Object> HoldingPosition;
    Components::CursorComponent Cursor;

    void UpdateCamera() override {
        // Comes before GetTarget so that the point includes this frame's bob and shake.
        // StandBehind clears them afterwards, or they would add up from frame to frame.
        this->Sway();
        const Vec3 target = this->Target.GetTarget();
        // Also turns the camera toward the target, which the obstacle rays in DistanceFrom rely on
        // for their direction.
        const float holding = LookFromThePlace(target);
        const float distance = this->DistanceFrom(target, this->_previousDistance, holding);
        // When the target comes from 12 to 8 metres from the place, an eased distance may still be
        // near 12, which would put the camera behind the place. The cap gives 8 at once; without
        // it the camera eases in from beyond.
        this->StandBehind(target, kNeverBeyondThePlace ? std::min(distance, holding) : distance);
    }

private:
    void AddCameraComponents() override {
        this->AddInOrder(
            {&this->Zoom, &this->Target, &this->ViewCollision, &Cursor, &this->Headbob, &this->ScreenShake});
    }
    // No sway has been added yet, so this measures to the target's plain point.
    void Begin() override { this->_previousDistance = LookFromThePlace(this->Target.GetTarget()); }

    /// Returns the distance to the target.
    float LookFromThePlace(Vec3 target) {
        this->CameraTransform.Position = HoldingPosition->position();
        this->CameraTransform.LookAt(target);
        return Distance(target, HoldingPosition->position());
    }
};

using HoldPositionCameraController = HoldPositionController<Components::ZoomComponent, true>;
using HoldPositionCameraControllerOldV1 = HoldPositionController<Components::ZoomComponentOldV1, false>;

/// Follows its target from a fixed direction.
class SideScrollingCameraController final : public BoomController<Components::ZoomComponent> {
public:
    float InitialHorizontalRotation = 0;
    float InitialVerticalRotation = 35;
    Components::RotationComponent Rotation;

    SideScrollingCameraController() { DesiredDistance = 20; }

    void UpdateCamera() override {
        // Runs before FollowTarget, since both the obstacle rays and the final position depend on
        // the rotation.
        Rotation.UpdateAutoRotate();
        Rotation.CheckRotationDegreesEvents();
        FollowTarget();
    }

private:
    void AddCameraComponents() override {
        AddInOrder({&Rotation, &Zoom, &Target, &ViewCollision, &Headbob, &ScreenShake});
    }
    void Begin() override {
        // Sets the viewing direction once; the frame update has no step that takes player input.
        Rotation.Rotate(InitialHorizontalRotation, InitialVerticalRotation);
        _previousDistance = DesiredDistance;
    }
};

}  // namespace Vantry::Cameras

}  // namespace bw
