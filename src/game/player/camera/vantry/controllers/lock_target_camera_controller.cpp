/*
 * Aims a camera along the line from the object it follows to a lock point and stands it behind
 * that object. While there is a lock target, each step is left to the base class. Without one, the
 * step only raises a flag on a shared adjuster, and only if the camera driven last is an orbit
 * one.
 */
#include "game/player/camera/vantry/controllers/lock_target_camera_controller.h"

#include "game/player/camera/multi_camera_utilities.h"
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"
#include "game/player/camera/vantry/controllers/multi_camera_controller.h"

namespace bw {

namespace Vantry::Cameras {

void LockTargetCameraController::AddCameraComponents() {
    AddInOrder({&Zoom, &LockTarget, &Target, &ViewCollision, &Cursor, &Headbob, &ScreenShake});
}

void LockTargetCameraController::Begin() {
    // Set before the update below, so that the first one does not start from a distance left by
    // earlier use.
    _previousDistance = std::numeric_limits<float>::max();
    UpdateCamera();
}

void LockTargetCameraController::Step() {
    if (LockTarget.Target) return CameraController::Step();
    const Ref<CameraController> driven = MultiCameraController::cam;
    const Ref<MultiCameraLockRotationAdjuster> adjuster = MultiCameraLockRotationAdjuster::Instance;
    if (driven && driven->Get<BasicCameraController>() && adjuster) adjuster->ChangeCam = true;
}

void LockTargetCameraController::UpdateCamera() {
    const Vec3 lock = LockTarget.GetTarget();
    Sway();
    const Vec3 target = Target.GetTarget(lock);
    const float distance = DistanceFrom(target, Distance(CameraTransform.Position, target), DesiredDistance);
    // The difference points from the followed object to the lock point: an object at x = 2 and a
    // lock at x = 7 give a view along +x.
    CameraTransform.Rotation = LookAlong(lock - target);
    StandBehind(target, distance);
    // Cleared last, so that offsets added for this update do not carry over into the next.
    LockTarget.ClearAdditionalOffsets();
}

}  // namespace Vantry::Cameras

}  // namespace bw
