#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Image;

/// The reload gauge, which also times the reload. It must start at exactly 0; a controller on or above its
/// object has the state "Scaling".
class CooldownImage final : public Component {
public:
    static inline Ref<CooldownImage> Instance;

    float speed = 0;  ///< Fill a second.
    Ref<Image> cooldownimage;

    void FillImage();
    void ZeroImageFill();

private:
    void OnStart() override;
    void OnFrame() override;

    bool OnlyOnce = false;
};

struct AimButtonInfo {
    bool Aim = false;  ///< The gunsight's view is on.
    Ref<Object> AimImage;
    Ref<Object> CameraObj;
    Ref<Object> Cursor;
    float AimFOV = 0;
    float DefaultFOV = 0;
};

/// The handlers of the tank's buttons.
class TankButtonHandler final : public Component {
public:
    static inline Ref<TankButtonHandler> Instance;

    AimButtonInfo aimButtoninfo;
    LayerMask DefaultLayer, AimLayer;
    std::vector<Ref<Object>> AimActiveAndDeactiveObjs;  ///< Hidden while aiming.

    static bool IsAiming() { return Instance && Instance->aimButtoninfo.Aim; }

    void FireButton();
    void AimButton();
    void AimActive();
    void AimDeactive();

private:
    void OnStart() override;
};

}  // namespace bw
