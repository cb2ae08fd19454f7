#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

/// Where the gun stands on the lorry's load bed, from the lorry's origin.
inline const Vec3 kLorryBed{0, 1.05f, -1.7f};

/// A point of the lorry's way, where it may pull up for a while.
struct LorryStop {
    Vec3 at;
    float wait = 0;  ///< Seconds.
};

/// An open lorry, under the gun and facing the way it faces, that carries the gun along
/// `route`, points in the world, from the end of the briefing, and stops at the last. Returns its rig.
Object& BuildCarRun(Object& gun, const std::vector<LorryStop>& route);

}  // namespace bw
