#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The first-person rig's input of this frame.
class InputControl final : public Component {
public:
    bool fireHold = false;
    bool firePress = false;
};

}  // namespace bw
