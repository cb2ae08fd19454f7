#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The takedown from behind.
class Stealth final : public Component {
public:
    static inline Ref<Stealth> Instance;

    bool Stealthkill = false;   ///< A takedown is asked for or running.
    Ref<Object> EnemyPosition;  ///< Its victim.

    static bool IsKilling() { return Instance && Instance->Stealthkill; }
};

}  // namespace bw
