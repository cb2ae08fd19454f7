#pragma once

#include "engine/addons/camera_rig/track.h"
#include "engine/addons/camera_rig/viewpoint.h"

namespace bw {

/// A dolly: a cart with a viewpoint below it.
class CameraCartController final : public Component {
public:
    /// A `speed` of 0 keeps the cart's own.
    void InitDolly(SmoothTrack& dollyTrack, Object& target, float speed) {
        if (speed != 0) cart->speed = speed;
        cart->track = dollyTrack;
        virtualCamera->subject = target;
    }

private:
    void OnCreate() override {
        cart = Get<TrackCart>();
        virtualCamera = object().GetInTree<Viewpoint>();
    }

    Ref<TrackCart> cart;
    Ref<Viewpoint> virtualCamera;
};

}  // namespace bw
