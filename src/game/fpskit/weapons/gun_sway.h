#pragma once

#include "engine/scene/object.h"

namespace bw {

class FPSPlayer;

/// Turns the weapon root with the view, and lets the weapon lag behind when the view turns.
class GunSway final : public Component {
public:
    Ref<Object> cameraObj;  ///< The main camera's parent; found at the start.
    float dampSpeed = 0.001f;
    float swayAmount = 1;
    float localSide = 0, localRaise = 0;  ///< The lag, before it is limited.
    bool dzAiming = false;

private:
    void OnStart() override;
    void OnFrame() override;

    void Lag(Vec3 targetRotation);

    Ref<FPSPlayer> FPSPlayerComponent;
    Vec2 targetRotation2, dampVelocity_;  ///< The lagging copy of the view's pitch and yaw.
    float zDamp = 0, zDampVel = 0;
};

}  // namespace bw
