#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// What the dog can be sent after. The player's hub steps it.
class DogSigth final : public Component {
public:
    static inline Ref<DogSigth> Instance;
    static inline std::vector<Ref<CharacterStats>> trackingTargets;

    Ref<Object> DogTarget;

    void Init() { Instance = this; }
    void Tick() {}
};

}  // namespace bw
