#pragma once

#include "game/player/camera/vantry/components/target_components.h"

namespace bw {

namespace Vantry::Cameras {

/// Drives one of several controllers, and glides over to another when `CurrentIndex` changes.
class MultiCameraController final : public CameraController {
public:
    /// The controller that was driven last.
    static inline Ref<CameraController> cam;

    std::vector<Ref<CameraController>> CameraControllers;
    int CurrentIndex = 0;
    Ref<Object> camera;     ///< Its pitch is handed to an orbit camera that is switched to.
    float SwitchSpeed = 2;  ///< Seconds, or metres a second with `ConstantSwitchSpeedInit`.
    bool ConstantSwitchSpeedInit = false;
    LerpTransformers::Transformer PositionLerpTransformer, RotationLerpTransformer;

    Ref<CameraController> CurrentCameraController() const { return CameraControllers.at(CurrentIndex); }
    bool IsSwitching() const { return switch_.running(); }
    void SwitchCamera(int index, bool copyComponents);
    void UpdateCamera() override;

private:
    void AddCameraComponents() override {}
    void Begin() override;

    void RequireIndex(int index) const;

    int shownIndex_ = 0;
    VirtualTransform start_;
    Components::Switch switch_;
};

}  // namespace Vantry::Cameras

}  // namespace bw
