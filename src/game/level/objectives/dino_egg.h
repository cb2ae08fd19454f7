#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An egg to be shot.
class DinoEgg final : public Component {
public:
    void EnableDestroyedEgg() {}
};

}  // namespace bw
