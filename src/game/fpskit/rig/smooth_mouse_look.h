#pragma once

#include "engine/scene/object.h"

namespace bw {

class InputControl;

/// Turns the camera object of the first-person rig, and takes the weapon's recoil. Pitch is positive up.
class SmoothMouseLook final : public Component {
public:
    float sensitivity = 4;
    float sensitivityAmt = 4;  ///< In force now; the sights lower it.
    float minimumX = -360, maximumX = 360;
    float minimumY = -85, maximumY = 85;
    float smoothSpeed = 0.35f;
    bool invertVerticalLook = false;

    float rotationX = 0, rotationY = 0;  ///< Yaw and pitch, from `originalRotation`.
    float recoilX = 0, recoilY = 0;
    float inputY = 0;  ///< The pitch with the recoil.
    float horizontalDelta = 0;
    float playerMovedTime = -8;  ///< When the view was last placed anew; it does not glide just after.
    Quat originalRotation;
    bool dzAiming = false;  ///< The weapon pivot does the turning.
    bool thirdPerson = false, tpIdleCamRotate = false;

    SmoothMouseLook();

    /// Starts afresh from a world yaw and a pitch, without recoil.
    void Reset(float yaw, float pitch);
    /// Brings the angle into -360..360 by one turn at most, then clamps it.
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<InputControl> InputComponent;
};

}  // namespace bw
