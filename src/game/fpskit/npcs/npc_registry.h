#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The living soldiers of a first-person level.
class NPCRegistry final : public Component {
public:
    void MoveFolowingNpcs(Vec3 position);
};

}  // namespace bw
