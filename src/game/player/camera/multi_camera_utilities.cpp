/*
 * A key press sets a flag in the adjuster, and the switcher consumes it to step the multi camera
 * to its next controller. The adjuster also watches for the lock controller ceasing to be the
 * current one.
 */
#include "game/player/camera/multi_camera_utilities.h"

#include "engine/input/input.h"
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"
#include "game/player/camera/vantry/controllers/lock_target_camera_controller.h"
#include "game/player/camera/vantry/controllers/multi_camera_controller.h"

namespace bw {

void MultiCameraSwitcher::OnFrame() {
    // The switching test comes first, so a request made during a switch stays set until that
    // switch is over.
    if (Camera->IsSwitching() || !std::exchange(Get<MultiCameraLockRotationAdjuster>()->ChangeCam, false))
        return;
    // The index wraps: with three controllers, 2 is followed by 0.
    Camera->CurrentIndex = (Camera->CurrentIndex + 1) % static_cast<int>(Camera->CameraControllers.size());
}

void MultiCameraLockRotationAdjuster::OnStart() {
    Instance = this;
    _previous = Switcher->Camera->CurrentCameraController();
}

void MultiCameraLockRotationAdjuster::OnFrame() {
    if (Input::Pressed(Switcher->Swap)) ChangeCam = true;
    const Ref<Vantry::Cameras::CameraController> current = Switcher->Camera->CurrentCameraController();
    const bool leftTheLock =
        std::exchange(_previous, current).get() == LockTarget.get() && current.get() != LockTarget.get();
    if (leftTheLock && ChangeCam) Basic->Rotation.SetRotation(LockTarget->CameraTransform.Rotation, false);
}

}  // namespace bw
