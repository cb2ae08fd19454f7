#pragma once

#include "engine/scene/object.h"

namespace bw {

/// Turns its object with the first finger: half a turn across the screen, a quarter up it.
class CameraRotation final : public Component {
    void OnFrame() override;

    Vec2 firstpoint;
    float xAngle = 0, yAngle = 0;
    float xAngTemp = 0, yAngTemp = 0;  ///< When the drag began.
};

/// Yaws its object with the mouse.
class OrientView final : public Component {
public:
    float mSpeed = 90;

private:
    void OnFrame() override;
};

/// Faces the main camera.
class LookAtCam final : public Component {
    void OnFrame() override;
};

class CameraLookat final : public Component {
public:
    Ref<Object> target;

private:
    void OnFrame() override;
};

/// Keeps the cursor hidden.
class MouseLock final : public Component {
    void OnFrame() override;
};

/// Leaves the cursor as it is; the on-screen controls capture and free it.
class CursorLock final : public Component {};

}  // namespace bw
