#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The hub of the first-person player.
class FPSPlayer final : public Component {
public:
    static inline Ref<FPSPlayer> Instance;
};

}  // namespace bw
