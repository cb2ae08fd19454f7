#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The first-person player's body.
class FPSRigidBodyWalker final : public Component {
public:
    bool holdingBreath = false;  ///< He is under water.
};

}  // namespace bw
