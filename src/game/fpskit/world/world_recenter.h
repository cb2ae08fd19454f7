#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Keeps its object, the player, near the origin, where numbers are exact, by moving the whole scene.
class WorldRecenter final : public Component {
public:
    float threshold = 700;
    float worldRecenterTime = -8;

private:
    void OnLateFrame() override;
};

}  // namespace bw
