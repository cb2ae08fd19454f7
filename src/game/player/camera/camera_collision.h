#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace bw {

/// Keeps its camera in front of whatever stands between the camera's parent and its resting spot, and
/// lets the mouse wheel move that spot a metre at a time.
class CameraCollision final : public Component {
public:
    LayerMask obstacles = kQueriedLayers;
    bool canScroll = true;
    float detectionRadius = 0.15f;
    float zoomDistance = 1;
    int maxZoomOut = 5;  ///< Steps left.
    int maxZoomIn = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    void Zoom();
    void AvoidObstacles();

    Ref<Object> focusPoint;
    Ref<Object> camFollow;  ///< At the focus point, facing the camera.
    Ref<Object> camSpot;
};

}  // namespace bw
