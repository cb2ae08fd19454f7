#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Swaps an enemy tank or heavy gun for its wreck.
class DestroyTank final : public Component {
public:
    void DestroyedTank() {}
};

}  // namespace bw
