#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The only ways a level ends.
class GameOverAndCompleteHandler final : public Component {
public:
    static inline Ref<GameOverAndCompleteHandler> Instance;

    void GameOverFunc() {}
    void GameCompleteFunc() {}
};

}  // namespace bw
