#include "content/rig/water_banks.h"

#include "engine/navigation/navigation.h"

namespace bw {
namespace {

// In metres.
constexpr float kReach = 1.5f;    ///< Out from the edge, where a bank is looked for, and how far round that.
constexpr float kHighest = 2.6f;  ///< Above the surface, from which he jumps in.
constexpr float kSpacing = 1;     ///< Along an edge.

}  // namespace

std::vector<Vec3> FindBanks(const Bounds& water) {
    const float surface = water.max.y;
    std::vector<Vec3> banks;
    const auto look = [&](Vec3 edge, Vec3 out) {
        const Vec3 near = edge + out * kReach + kUp * (kHighest / 2);
        const std::optional<Vec3> bank = Navigation::NearestPoint(near, kReach);
        if (bank && bank->y > surface && bank->y <= surface + kHighest) banks.push_back(*bank);
    };
    for (float x = water.min.x; x <= water.max.x; x += kSpacing) {
        look({x, surface, water.min.z}, -kForward);
        look({x, surface, water.max.z}, kForward);
    }
    for (float z = water.min.z; z <= water.max.z; z += kSpacing) {
        look({water.min.x, surface, z}, -kRight);
        look({water.max.x, surface, z}, kRight);
    }
    return banks;
}

}  // namespace bw
