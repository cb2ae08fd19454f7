#pragma once

#include "game/vehicles/tanks/tank_drive.h"

namespace bw {

/// The player's tank: the stick drives it, and it turns toward where the stick points in the camera's view.
/// It brakes while either axis is exactly 0.
class TankController final : public TankDrive {
    float brakeStrength() const override { return 2; }
    std::string_view tagPrefix() const override { return ""; }
    void TurnHull() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
};

/// An enemy tank's drive. EnemyTankMovement gives it `accel` and its heading.
class EnemyTankController final : public TankDrive {
    float brakeStrength() const override { return 1; }
    std::string_view tagPrefix() const override { return "Enemy"; }
    void OnPhysicsStep() override;
};

}  // namespace bw
