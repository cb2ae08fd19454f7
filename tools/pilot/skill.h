#pragma once

#include "pilot/hands.h"

namespace bw {

/// One thing that the pilot knows how to do. A skill may read the world, and acts only through the hands.
class Skill {
public:
    virtual ~Skill() = default;

    /// Decides this frame's touches. Returns false, without using the hands, when this is not its moment.
    virtual bool Play(Hands& hands) = 0;
};

}  // namespace bw
