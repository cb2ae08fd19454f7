/*
 * Runs one controller out of a list by hand and copies its pose, so that only this object acts as
 * the camera. A change of index, by call or by writing the public field, records the present pose
 * and starts a blend. Until the blend ends, each update mixes that recorded pose with what the new
 * controller works out.
 */
#include "game/player/camera/vantry/controllers/multi_camera_controller.h"

#include "game/player/camera/vantry/controllers/basic_camera_controller.h"

namespace bw {

namespace Vantry::Cameras {

void MultiCameraController::Begin() {
    SetEnabled(false);  // And so it stays, if it fails.
    if (CameraControllers.empty()) {
        throw std::invalid_argument(
            "There are no camera controllers attached to this Multi CameraController.");
    }
    // Throws while this controller is still disabled, so a bad starting index leaves it off.
    RequireIndex(CurrentIndex);
    SetEnabled(true);
    shownIndex_ = CurrentIndex;
    // The listed controllers must not step by themselves, since UpdateCamera drives the current
    // one.
    for (const Ref<CameraController>& controller : CameraControllers) controller->SetEnabled(false);
}

void MultiCameraController::RequireIndex(int index) const {
    if (index >= 0 && index < std::ssize(CameraControllers)) return;
    throw std::out_of_range(Concat("The index: ", index, " is not a valid index for a Camera."));
}

void MultiCameraController::SwitchCamera(int index, bool copyComponents) {
    // Checked before anything changes, so a bad index leaves the running camera and blend
    // untouched.
    RequireIndex(index);
    CameraController& next = *CameraControllers[index];
    // The source is the controller shown until now. CurrentIndex will not do, as it may already
    // name the new one.
    if (copyComponents) next.CopyPublicFields(*CameraControllers[shownIndex_]);
    CurrentIndex = shownIndex_ = index;
    start_ = CameraTransform;
    // For cameras 10 m apart and a speed of 2, the glide takes 2 s, or 5 s when the speed is
    // constant.
    switch_.Begin({SwitchSpeed, ConstantSwitchSpeedInit}, start_.Position, next.CameraTransform.Position);
    // With no time to glide in, the new pose is taken over at once.
    if (SwitchSpeed <= 0) CameraTransform = next.CameraTransform;
}

void MultiCameraController::UpdateCamera() {
    // Catches an index that was written directly. After a call to SwitchCamera the two are equal,
    // and no second blend starts.
    if (CurrentIndex != shownIndex_) SwitchCamera(CurrentIndex, false);
    cam = CurrentCameraController();
    cam->UpdateCamera();
    CameraTransform = cam->CameraTransform;
    if (!IsSwitching()) return;

    // The new controller goes on from the view he had, and the picture glides from there to what it makes of
    // it.
    const Ref<BasicCameraController> orbit = cam->Get<BasicCameraController>();
    if (orbit && camera) orbit->Rotation.limitTotals.y = WrapAngle(camera->euler().x);
    // Done after the pose has been copied out, so that it changes only where the controller starts
    // its next update, not this picture.
    cam->CameraTransform.Apply(start_);
    CameraTransform.Position = Lerp(start_.Position, CameraTransform.Position,
                                    switch_.Progress({.LerpTransformer = PositionLerpTransformer}));
    CameraTransform.Rotation = Slerp(start_.Rotation, CameraTransform.Rotation,
                                     switch_.Progress({.LerpTransformer = RotationLerpTransformer}));
}

}  // namespace Vantry::Cameras

}  // namespace bw
