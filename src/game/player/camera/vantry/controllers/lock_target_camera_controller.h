#pragma once

#include "game/player/camera/vantry/controllers/boom_controller.h"

namespace bw {

namespace Vantry::Cameras {

/// Keeps the object it follows between itself and a lock point. Without one it asks for the next camera.
class LockTargetCameraController final
    : public BoomController<Components::ZoomComponent, Components::MultipleRelativeTargetComponent> {
public:
    Components::SwitchTargetComponent LockTarget;
    Components::CursorComponent Cursor;

    LockTargetCameraController() { DesiredDistance = 10; }

    void UpdateCamera() override;

private:
    void AddCameraComponents() override;
    void Begin() override;
    void Step() override;
};

}  // namespace Vantry::Cameras

}  // namespace bw
