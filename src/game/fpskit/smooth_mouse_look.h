#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Turns the first-person view.
class SmoothMouseLook final : public Component {
public:
    bool thirdPerson = false;
};

}  // namespace bw
