#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace bw {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// What is done to the picture once all the cameras have drawn. See addons/overlays for the timed ones.
struct CameraEffects {
    /// A ring that bends the picture. Lengths are shares of the screen's height.
    struct Ripple {
        Vec2 center{0.5f};  ///< In the viewport.
        float radius = 0;
        float strength = 0;  ///< How far the picture is pushed; 0 for no ripple.
    };

    float bloom = 0;  ///< How strongly bright parts glow; 0 for not at all, about 1 usually.
    Ripple ripple;
    bool scope = false;    ///< Black but for a round lens with a reticle.
    Color cover = kClear;  ///< Laid over everything else.
};

/// A view along its object's forward, over the whole screen. Viewport points run from (0, 0) at the
/// lower left to (1, 1), screen points are pixels from the lower left, and the z of either is metres
/// in front of the camera. The conversions also work while it is disabled.
class Camera final : public Component {
public:
    /// What is done to the earlier cameras' picture before this one draws.
    enum class Background {
        Sky,
        Plain,  ///< Filled with `backgroundColor`.
        Keep,   ///< Only its depth is cleared: this camera draws over it.
    };

    Camera() { SetStepOrder(kEngineStepOrder); }

    /// The first live camera on an object tagged "MainCamera", or none.
    static Ref<Camera> Main();

    float fieldOfView = 60;  ///< Vertical.
    float nearPlane = 0.15f;
    float farPlane = 1000;
    bool orthographic = false;
    float halfHeight = 5;  ///< Of an orthographic view, in metres.
    float drawOrder = 0;   ///< Higher draws later.
    LayerMask layers = LayerMask::All();
    /// Per layer, the distance beyond which nothing is drawn; 0 leaves it to the far plane.
    std::array<float, kLayerCount> layerDistances{};
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    CameraEffects effects;

    /// The screen's width over its height.
    float aspect() const;
    /// From the camera's own axes to clip space.
    Mat4 Projection() const { return Projection(farPlane); }
    Mat4 Projection(float reach) const;

    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const;
    /// A point behind the camera has a negative z, and its x and y are mirrored.
    Vec3 ToViewport(Vec3 world) const;
    Vec3 ToScreen(Vec3 world) const;
    Vec3 FromViewport(Vec3 point) const;
    Vec3 FromScreen(Vec3 pixel) const;

    /// Whether some of the box may lie inside the view.
    bool Sees(const Bounds& box) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 HalfExtentAt(float depth) const;
};

}  // namespace bw
