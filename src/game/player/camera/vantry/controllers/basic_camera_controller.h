#pragma once

#include "game/player/camera/vantry/components/rotation_component.h"
#include "game/player/camera/vantry/controllers/boom_controller.h"

namespace bw {

namespace Vantry::Cameras {

/// Orbits its target.
template <class ZoomKind>
class OrbitController : public ZoomingController<ZoomKind> {
public:
    Components::RotationComponent Rotation;
    Components::CursorComponent Cursor;

    OrbitController() { this->DesiredDistance = 20; }

    void UpdateCamera() override {
        const Components::InputValues input = this->TakeInput();
        Rotation.UpdateAutoRotate();
        Rotation.UpdateSmartFollow();
        Turn(input);
        Rotation.CheckRotationDegreesEvents();
        Cursor.SetCursorLock();
        this->FollowTarget();
    }

private:
    void AddCameraComponents() override {
        this->AddInOrder({&Rotation, &this->Zoom, &this->Target, &this->ViewCollision, &this->Input,
                          &this->EasyTesselInput, &Cursor, &this->Headbob, &this->ScreenShake});
    }
    virtual void Turn(const Components::InputValues& input) = 0;
};

/// The game's orbit camera. The look pad turns it, a degree for each unit, once the briefing is over.
class BasicCameraController final : public OrbitController<Components::ZoomComponent> {
public:
    void NowStart();

private:
    void Begin() override { Schedule(&BasicCameraController::NowStart, 0); }
    void Turn(const Components::InputValues& input) override;
};

/// An orbit camera that the mouse turns.
class BasicCameraControllerOldV1 final : public OrbitController<Components::ZoomComponentOldV1> {
public:
    float InitialHorizontalRotation = 0;
    float InitialVerticalRotation = 35;

private:
    void Begin() override;
    void Turn(const Components::InputValues& input) override;
};

}  // namespace Vantry::Cameras

}  // namespace bw
