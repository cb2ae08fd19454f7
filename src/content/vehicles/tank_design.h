#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace bw {

class MeshBuilder;

/// How one model of tank is put together: its looks, and where its wheels, turret and gun sit. Every model
/// stands on its origin and faces +z, and fits within 3.4 m by 6.8 m.
struct TankDesign {
    using Shape = void (*)(MeshBuilder&);

    /// The tag of its root, which tells the drive how its wheels and tracks sit.
    std::string_view tag;
    int wheelsASide = 5;
    float wheelRadius = 0.38f;
    float wheelSpacing = 1.05f;
    float trackSpan = 1.25f;  ///< From the middle to each track.
    /// The sprockets and idlers, fore and aft.
    float endWheelZ = 2.6f;
    float endWheelHeight = 0.43f;
    Vec3 turretPivot{0, 1.45f, -0.35f};
    Vec3 gunPivot{0, 0.4f, 1.05f};  ///< On the turret.
    float barrelLength = 3.7f;
    Shape hull, turret, barrel, roadWheel, endWheel, track;

    /// Of road wheel `index` of a side, from the front.
    float WheelZ(int index) const {
        return (static_cast<float>(index) - static_cast<float>(wheelsASide - 1) / 2) * wheelSpacing;
    }
};

namespace TankDesigns {

/// The player's four, which the tanks' manager chooses among, and the enemy's.
extern const TankDesign kRussian, kRussian2, kAmerican, kAmerican2, kEnemy;

}  // namespace TankDesigns

}  // namespace bw
