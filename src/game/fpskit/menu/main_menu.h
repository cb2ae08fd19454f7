#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The menu of the first-person rig.
class MainMenu final : public Component {
public:
    bool useMainMenu = true;
};

}  // namespace bw
