#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/object.h"

namespace bw {

namespace Vantry::Cameras {
class BasicCameraController;
class CameraController;
class LockTargetCameraController;
class MultiCameraController;
}  // namespace Vantry::Cameras

/// Moves a multi camera on to its next controller when the adjuster on the same object asks for it.
class MultiCameraSwitcher final : public Component {
public:
    Ref<Vantry::Cameras::MultiCameraController> Camera;
    Key Swap = Key::LeftShift;

    void SwitchCameraFunc() {}

private:
    void OnFrame() override;
};

/// Asks for a swap on the switcher's key, and lets the orbit camera take over the lock camera's view.
class MultiCameraLockRotationAdjuster final : public Component {
public:
    static inline Ref<MultiCameraLockRotationAdjuster> Instance;

    Ref<MultiCameraSwitcher> Switcher;
    Ref<Vantry::Cameras::LockTargetCameraController> LockTarget;
    Ref<Vantry::Cameras::BasicCameraController> Basic;
    bool ChangeCam = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Vantry::Cameras::CameraController> _previous;
};

/// Holds a lock camera's possible targets; it never changes between them by itself.
class TargetSwitcher final : public Component {
public:
    static inline Ref<TargetSwitcher> Instance;

    Ref<Vantry::Cameras::LockTargetCameraController> Camera;
    std::vector<Ref<Object>> LockTargets;

private:
    void OnStart() override { Instance = this; }
};

}  // namespace bw
