#pragma once

#include "engine/scene/object.h"

namespace bw {

class EnemyTankMovement;

/// How an enemy tank fights.
struct EnemyTankSettings {
    Ref<Object> target;  ///< What its turret follows and its cannon waits for.
    Ref<Object> waypoints;
    float distFromPath = 7;
    bool halts = false;  ///< It stops to fight within 70 m of its target.
};

/// An enemy tank standing on its origin and facing +z, which drives round the loop of `waypoints`. Its root
/// carries the drive, the turret, the cannon, the health and the wreck; a trigger child on the tank-part
/// layer is what shells and rockets strike. It has an objective's markers.
Object& BuildEnemyTank(const EnemyTankSettings& settings);

inline constexpr float kShellMass = 8;

/// A shell in flight, which ends itself.
Object& BuildEnemyShell();
Object& BuildPlayerShell();

}  // namespace bw
