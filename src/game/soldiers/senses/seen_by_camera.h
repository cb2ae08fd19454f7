#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Sits beside a soldier's drawn model, and knows whether a camera has it in view.
class EnableOrDisableWhenSeenByCamera final : public Component {
public:
    bool Visible = false;

private:
    void OnEnterView() override { Visible = true; }
    void OnLeaveView() override { Visible = false; }
};

}  // namespace bw
