#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Lets a gunner fall limp.
class RagdollEnable final : public Component {
public:
    void EnableRagdoll() {}
};

}  // namespace bw
