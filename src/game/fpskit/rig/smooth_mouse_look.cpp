/*
 * Turns mouse input and weapon recoil into the rotation of the camera object. Each frame adds the
 * input to yaw and pitch, folds in recoil that has no room left, clamps, and then glides towards
 * the result unless the view was just placed anew.
 */
#include "game/fpskit/rig/smooth_mouse_look.h"

#include "engine/addons/touch/desktop.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"

namespace bw {
namespace {

constexpr float kSnapSeconds = 0.1f;

/// A recoil that would carry the view past its limit becomes part of the view's own angle.
void AbsorbRecoil(float& rotation, float& recoil, float room) {
    if (room < recoil) rotation += std::exchange(recoil, 0);
}

}  // namespace

SmoothMouseLook::SmoothMouseLook() {
    SetStepOrder(KitOrder::Look);
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

void SmoothMouseLook::Reset(float yaw, float pitch) {
    // With no base rotation left, rotationX is a world yaw; OnStart instead measures yaw from the
    // object's own heading.
    originalRotation = {};
    rotationX = yaw;
    rotationY = inputY = pitch;
    recoilX = recoilY = horizontalDelta = 0;
    playerMovedTime = Clock::Now();
}

void SmoothMouseLook::OnStart() {
    InputComponent = object().GetInTree<CameraControl>(Hidden::Include)->playerObj->Get<InputControl>();
    sensitivityAmt = sensitivity;
    originalRotation = FromEuler(0, object().euler().y, 0);
    object().Add<FreeMouse>();
}

void SmoothMouseLook::OnFrame() {
    Get<FreeMouse>()->SetEnabled(Clock::Scale() <= 0);
    // Leaving here while time stands still also keeps the division by Clock::Scale() below from
    // meeting zero.
    if (Clock::Scale() <= 0) return;

    const Vec2 step = Vec2{InputComponent->lookX, InputComponent->lookY} * sensitivityAmt * Clock::Scale();
    const float lastYaw = rotationX;
    if (!dzAiming) {
        rotationX += step.x;
        rotationY += invertVerticalLook ? -step.y : step.y;
    }
    AbsorbRecoil(rotationY, recoilY, maximumY - step.y);
    AbsorbRecoil(rotationX, recoilX, maximumX - step.x);
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits shift by the recoil so that the sum stays in range: with maximumY 85 and recoilY
    // 5, rotationY stops at 80 and inputY at 85.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
    horizontalDelta = WrapAngle(rotationX - lastYaw);
    if (thirdPerson) return;

    const Quat wanted = originalRotation * FromEuler(-inputY, rotationX + recoilX, 0);
    const bool placedAnew = Clock::Now() < playerMovedTime + kSnapSeconds;
    // At a smoothed frame time of 1/60 s, scale 1 and smoothSpeed 0.35, the view covers 35% of the
    // remaining turn.
    const float share = placedAnew ? 1 : smoothSpeed * Clock::SmoothedFrameTime() * 60 / Clock::Scale();
    const Vec3 angles = ToEuler(Slerp(object().rotation(), wanted, share));
    object().SetEuler({angles.x, angles.y, 0});
}

}  // namespace bw
