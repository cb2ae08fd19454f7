#pragma once

#include "engine/scene/object.h"

namespace bw {

namespace Vantry {

/// For debugging: shows its object's forward, right and up as blue, red and green lines.
class VisualizeTransform final : public Component {
public:
    float ForwardMagnitude = 1, RightMagnitude = 1, UpMagnitude = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    std::array<Ref<Object>, 3> lines_;
};

}  // namespace Vantry

}  // namespace bw
