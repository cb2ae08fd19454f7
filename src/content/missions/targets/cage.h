#pragma once

#include "engine/scene/object.h"

namespace bw {

inline const Vec3 kCageSize{3.6f, 2.7f, 3.6f};

struct Cage {
    Ref<Object> root;
    /// A hidden trigger before the gate. Once it is shown, whoever stands there opens the cage.
    Ref<Object> latch;
};

/// An iron cage that stands about its origin, with its gate toward +z.
Cage BuildCage();

}  // namespace bw
