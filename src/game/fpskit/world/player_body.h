#pragma once

#include "game/common/tags.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"

namespace bw {

/// The first-person player's body, if that is what a volume has met.
inline Ref<FPSRigidBodyWalker> WalkerOf(const Collider& other) {
    return other.object().tag() == Tag::Player ? other.Get<FPSRigidBodyWalker>() : nullptr;
}

}  // namespace bw
