#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

/// A point of light, for muzzle flashes and fires. Each camera shows the few that matter most to it.
/// The sun is part of the Atmosphere.
class Light final : public Component {
public:
    Light() { SetStepOrder(kEngineStepOrder); }

    Color color = Color::Hex(0xFFC880);
    float intensity = 1;  ///< 1 is about as bright as the sun, close by.
    float range = 6;      ///< It fades to nothing at this distance.

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace bw
