/*
 * Orbits a tank by adding up drag in two angles, and rebuilds the camera's whole pose from them
 * late in the frame.
 */
#include "game/vehicles/pellam_camera.h"

#include "engine/addons/touch/touch_controls.h"
#include "engine/physics/rigid_body.h"
#include "game/soldiers/sentries/survalance_camera.h"

namespace bw {

void PellamCamera::OnCreate() {
    Instance = this;
    x = object().localEuler().x;
    y = object().localEuler().y;
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->frozenRotation = kAllAxes;
}

void PellamCamera::OnLateFrame() {
    if (!tank) return;
    // Once Destroyed is set the pitch holds and the yaw gains a degree a frame, a full circle in
    // 360 frames.
    x += Destroyed ? 1 : TouchControls::Axis("Mouse X");
    y = ClampAngle(y - (Destroyed ? 0 : TouchControls::Axis("Mouse Y")), yMinLimit, yMaxLimit);
    const Quat rotation = FromEuler(y, x, 0);
    // The offset turns with the view, so the tank keeps its place in the picture at any angle.
    object().Place(tank->position() + rotation * Vec3{0, heightOffset, -distance}, rotation);
}

float PellamCamera::ClampAngle(float angle, float min, float max) {
    return SurvalanceCamera::ClampAngle(angle, min, max);
}

}  // namespace bw
