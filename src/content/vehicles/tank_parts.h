#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Cannon;
struct TankDesign;
class TankDrive;
class TurretAim;
class Wheel;

/// What every tank is made of, whichever side it is on and whoever drives it.
struct TankParts {
    struct Side {
        std::vector<Ref<Wheel>> colliders;
        std::vector<Ref<Object>> wheels, bones;
        Ref<Object> track;
    };
    Side left, right;
    std::vector<Ref<Object>> endWheels;
    Ref<Object> massCenter;
    Ref<Object> turret, gun, barrel, muzzle, smoke;
    /// What the drive takes for the wheels' radius, which places them at their own above the ground.
    float driveWheelRadius = 0;
};

/// The body, wheels, tracks, turret and gun of a tank on `root`, and its sounds. The hull's solid collider is
/// on the tank-body layer; the root keeps its own layer.
/// The root takes the design's tag.
TankParts AddTankParts(Object& root, const TankDesign& design);

void FitDrive(TankDrive& drive, const TankParts& parts);
void FitTurret(TurretAim& turret, const TankParts& parts);
/// `force` is the shell's mass times its speed.
void FitCannon(Cannon& cannon, const TankParts& parts, Template shell, float force);

}  // namespace bw
