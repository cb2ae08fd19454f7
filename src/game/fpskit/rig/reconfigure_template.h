#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace bw {

class Camera;

/// Chooses whether a second camera draws the weapons over the picture, so that they never enter a wall, or
/// the main camera draws everything.
class ReconfigureTemplate final : public Component {
public:
    bool TwoCameraSetup = true;
    float twoCamWeaponScale = 20, oneCamWeaponScale = 1;
    float oneCamNearPlane = 0.02f, twoCamNearPlane = 0.22f, weaponCamNearPlane = 0.45f;
    bool shadeWeaponByRaycast = true;
    LayerMask mainTwoCamMask, mainOneCamMask;
    Ref<Camera> WeaponCamera;

private:
    void OnFrame() override;

    std::optional<bool> applied_;
};

}  // namespace bw
