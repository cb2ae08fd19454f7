/*
 * Supplies the starting and turning steps of two orbit cameras, whose shared UpdateCamera calls
 * Turn between taking input and placing the camera. One reads the touch axes directly, the other
 * the processed input.
 */
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"

#include "engine/addons/touch/touch_controls.h"
#include "game/level/story/tutorial_handling.h"
#include "game/level/temp_game_manager.h"

namespace bw {

namespace Vantry::Cameras {

void BasicCameraController::NowStart() {
    // Set before the first update, which would otherwise see a distance of zero and begin a zoom
    // out.
    _previousDistance = DesiredDistance;
    UpdateCamera();
}

void BasicCameraController::Turn(const Components::InputValues& /*input*/) {
    // Zooming and following go on meanwhile, since only this step returns early.
    if (!TempGameManager::CutsceneOver) return;
    const float x = TouchControls::Axis("Mouse X");
    const float y = TouchControls::Axis("Mouse Y");
    if (x != 0 || y != 0)
        TutorialHandling::Advance(&TutorialHandling::DragTheFinger, &TutorialHandling::ShootTheTarget);
    Rotation.Rotate(x, -y);
}

void BasicCameraControllerOldV1::Begin() {
    Rotation.Rotate(InitialHorizontalRotation, InitialVerticalRotation);
    _previousDistance = DesiredDistance;
}

void BasicCameraControllerOldV1::Turn(const Components::InputValues& input) {
    if (input.Horizontal) Rotation.RotateHorizontally(*input.Horizontal);
    if (input.Vertical) Rotation.RotateVertically(*input.Vertical);
}

}  // namespace Vantry::Cameras

}  // namespace bw
