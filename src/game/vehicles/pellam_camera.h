#pragma once

#include "engine/scene/object.h"

namespace bw {

/// The camera that orbits the player's tank, a degree for each unit of drag.
class PellamCamera final : public Component {
public:
    static inline Ref<PellamCamera> Instance;

    Ref<Object> tank;
    float distance = 15;
    float heightOffset = 3.5f;
    float yMinLimit = -20, yMaxLimit = 40;
    /// Yaw and pitch. They start crosswise, from the object's local pitch and yaw.
    float x = 0, y = 0;
    bool Destroyed = false;  ///< The fight is over, and it circles the tank.

    static float ClampAngle(float angle, float min, float max);

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace bw
