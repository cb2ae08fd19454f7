#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Steps a turret and its barrel toward a point. The steps come once a frame but are scaled by the physics
/// step, so the turret is as fast as the frame rate.
class TurretAim : public Component {
public:
    Ref<Object> Target;
    Ref<Object> elevator;  ///< The barrel's pivot.
    float minElevation = 0, maxElevation = 0;
    Ref<Object> rotator;                     ///< The turret's.
    float minRotation = 0, maxRotation = 0;  ///< Both 0: all the way round.
    float turnSpeed = 0;
    float AimRotateValue = 0, ElvRotateValue = 0;  ///< The last steps.

    virtual void AimRotater(Vec3 point) = 0;
    virtual void AimElevator(Vec3 point);
    /// Positive raises the barrel.
    virtual void Elevate(float direction);
    virtual void Rotate(float direction);

protected:
    /// Returns whether the point lay farther to one side than `deadZone`, so that it turned.
    bool RotateToward(Vec3 point, float deadZone);
};

/// The player's turret; it moves `Target` to the aim point.
class TankTurret final : public TurretAim {
public:
    bool ClickMovement = true;  ///< Aims through the middle of the screen; otherwise by drags.
    Ref<Object> CameraObj;
    Ref<Object> tankCamera;
    LayerMask CameraRay;   ///< What the ray through the middle hits.
    LayerMask TargetMask;  ///< What the barrel's ray passes through.
    float AimTurnSpeed = 0;

    void AimRotater(Vec3 point) override;
    void CameraTarget();
    void AimTarget() {}

private:
    void OnStart() override { DefaultTurnSpeed = turnSpeed; }
    void OnLateFrame() override;

    void AimByDrag();

    float DefaultTurnSpeed = 0;
};

/// An enemy's turret: within 70 m it follows `Target`, and arms the cannon while the barrel points at the
/// player's side.
class EnemyTankTurret final : public TurretAim {
public:
    bool StopWhenEnemySpotted = false;

    void AimRotater(Vec3 point) override;

private:
    void OnFrame() override;

    void SetHalted(bool halted);
};

}  // namespace bw
