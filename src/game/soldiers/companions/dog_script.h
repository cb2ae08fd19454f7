#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The dog. The player's hub steps it.
class DogScript final : public Component {
public:
    static inline Ref<DogScript> Instance;

    Ref<Object> Target;

    void AwakeInit() { Instance = this; }
    void Tick() {}
};

}  // namespace bw
