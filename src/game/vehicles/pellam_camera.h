#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The camera that orbits the player's tank.
class PellamCamera final : public Component {
public:
    static inline Ref<PellamCamera> Instance;

    bool Destroyed = false;  ///< The fight is over, and it circles the tank.
};

}  // namespace bw
