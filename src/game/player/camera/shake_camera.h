#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Holds its object at the local position it started with. The firearm feeds it a shake speed, which
/// does not show.
class ShakeCamera final : public Component {
public:
    float positionShakeSpeed = 0.1f;

private:
    void OnStart() override { position = object().localPosition(); }
    void OnPhysicsStep() override { object().SetLocalPosition(position); }

    Vec3 position;
};

}  // namespace bw
