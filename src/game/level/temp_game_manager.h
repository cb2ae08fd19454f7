#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Sets a level up.
class TempGameManager final : public Component {
public:
    static inline Ref<TempGameManager> Instance;
    static inline bool CutsceneOver = false;

    Ref<Object> CamObj;

    void DisableCanvases() {}
};

}  // namespace bw
