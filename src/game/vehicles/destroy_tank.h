#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Swaps an enemy tank or heavy gun for its wreck. The pieces are hidden children until then, and outlive
/// this object afterwards. A heavy gun's child 0 is its live model.
class DestroyTank final : public Component {
public:
    Ref<Object> DestroyBody;
    Ref<Object> DestroyedTurret;
    Ref<Object> Fire;  ///< Optional.

    void DestroyedTank();
};

}  // namespace bw
