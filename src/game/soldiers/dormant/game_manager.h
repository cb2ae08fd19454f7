#pragma once

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// The settings of commanding units from above. It only holds them.
class GameManager final : public Component {
public:
    Ref<CharacterStats> selectedUnit;
    int playerTeam = 0;
    Ref<Object> unitControls;
    bool doubleClick = false;
    bool overUIElement = false;
    Ref<Object> cameraMover;
    float cameraSpeed = 0.3f;
    bool ignorePlayer = false;
};

}  // namespace bw
