#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An objective that can be blown up.
class ModelDestroy final : public Component {
public:
    bool Tanker = false;

    void DestroyModel() {}
};

}  // namespace bw
