/*
 * Small components that each do one job every frame: turn an object by touch or mouse, face it
 * towards something, or hide the cursor. They share no state, and those that need a finger, a
 * camera or a target do nothing without it.
 */
#include "game/player/camera/view_utilities.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"

namespace bw {

void CameraRotation::OnFrame() {
    if (Input::Fingers().empty()) return;
    const Finger& finger = Input::Fingers().front();
    if (finger.began) {
        // The angles are kept with the starting point, because each later frame works from the
        // whole drag and not from the last movement.
        firstpoint = finger.position;
        xAngTemp = xAngle;
        yAngTemp = yAngle;
    } else if (!finger.ended && finger.delta != Vec2{}) {
        // As a share of the screen, so the turn is the same at any resolution: a drag over half
        // the width gives 0.5 * 180 = 90 degrees.
        const Vec2 dragged = (finger.position - firstpoint) / Vec2(Display::Size());
        xAngle = xAngTemp + dragged.x * 180;
        yAngle = yAngTemp - dragged.y * 90;
        object().SetEuler({yAngle, xAngle, 0});
    }
}

void OrientView::OnFrame() {
    // Scaled by frame time: an axis held at 1 with a speed of 90 turns 90 degrees a second.
    object().SetLocalEuler(object().localEuler() +
                           kUp * Input::Axis("Mouse X") * mSpeed * Clock::FrameTime());
}

void LookAtCam::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main()) object().Face(camera->object().position());
}

void CameraLookat::OnFrame() {
    if (target) object().Face(target->position());
}

void MouseLock::OnFrame() {
    Input::SetCursorVisible(false);
}

}  // namespace bw
