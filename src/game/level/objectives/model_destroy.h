#pragma once

#include "engine/scene/object.h"

namespace bw {

/// An objective that swaps itself for its wreck: a depot, a fuel tanker.
class ModelDestroy final : public Component {
public:
    Ref<Object> DestroyBody;
    Ref<Object> Fire;                          ///< Optional.
    Ref<Object> Objective_Which_Is_Completed;  ///< Its line on the objective panel; optional.
    bool Tanker = false;                       ///< A shot destroys it.

    /// Acts once.
    void DestroyModel();
    void NextObjFunc();
    void Disable_Obj_Panel();
    void LevelComplete();

private:
    bool destroyed_ = false;
};

}  // namespace bw
