#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// A gun's mount: the base yaws and the barrels pitch toward a point. Angles are degrees.
class TurretRotation final : public Component {
public:
    bool runRotationsInFixed = false;  ///< Turns in the physics step, and not once a frame.
    Ref<Object> turretBase;
    Ref<Object> Player;  ///< The gunner, who turns with the base; needed whenever there is one.
    Ref<Object> turretBarrels;
    float turnRate = 30;  ///< A second, for the base; the barrels are twice as fast.
    bool limitTraverse = false;
    float leftTraverse = 60, rightTraverse = 60;
    float elevation = 60, depression = 5;

    Vec3 aimPoint;
    bool aiming = false;
    bool atRest = false;

    bool Idle() const { return !aiming; }
    bool AtRest() const { return atRest; }

    void SetAimpoint(Vec3 position);
    void SetIdle(bool idle);

    // For setting a mount up. Once it is awake they only warn.
    void AutoPopulateBaseAndBarrels();
    void ClearTransforms();

private:
    void OnCreate() override { awake_ = true; }
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void RotateTurret();
    void RotateBase();
    void RotateBarrels();
    /// Returns whether it has arrived.
    bool RotateToIdle();

    bool awake_ = false;
};

/// Aims mounts where its own object looks. The E key rests them, and wakes them again.
class TurretTester final : public Component {
public:
    std::vector<Ref<TurretRotation>> turret;
    Vec3 targetPos;
    Ref<Object> targetTransform;  ///< Optional; they aim at it instead.
    bool turretsIdle = false;

private:
    void OnFrame() override;
};

}  // namespace bw
