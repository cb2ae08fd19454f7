#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The brain of a soldier whom the first-person player meets.
class AIR final : public Component {
public:
    int factionNum = 1;
    bool followOnUse = false, playerIsBehind = false;

    void CommandNPC();
};

}  // namespace bw
