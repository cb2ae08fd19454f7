#include "game/player/camera/camera_collision.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

/// A camera farther out than this stops short of an obstacle; a nearer one jumps in to the focus point.
constexpr float kFarCamera = 6;
constexpr float kGlideSpeed = 5;

}  // namespace

void CameraCollision::OnStart() {
    focusPoint = object().parent();
    camSpot = focusPoint->AddChild("CameraSpot", object().localPosition());
    camFollow = focusPoint->AddChild("CameraFollow");
    camFollow->Face(object().position());
    maxZoomIn = static_cast<int>(Distance(object().position(), focusPoint->position()) / zoomDistance);
}

void CameraCollision::OnFrame() {
    if (canScroll) Zoom();
    AvoidObstacles();
}

void CameraCollision::Zoom() {
    const float scroll = Input::Axis("Mouse ScrollWheel");
    const int outward = scroll > 0 && maxZoomIn > 0 ? -1 : scroll < 0 && maxZoomOut > 0 ? 1 : 0;
    if (outward == 0) return;
    camSpot->Move(camFollow->forward() * static_cast<float>(outward));
    maxZoomOut -= outward;
    maxZoomIn += outward;
}

void CameraCollision::AvoidObstacles() {
    const Ray outward{camFollow->position(), camFollow->forward()};
    const Vec3 camera = object().position();
    const float step = kGlideSpeed * Clock::FrameTime();
    const auto hit = Physics::CastSphere(outward, detectionRadius,
                                         Distance(outward.origin, camSpot->position()), obstacles);
    if (!hit) return object().SetPosition(MoveToward(camera, camSpot->position(), step));

    const float distance = Distance(outward.origin, camera);
    const bool blocked = Distance(outward.origin, hit->point) < distance;
    if (distance > kFarCamera) {
        const Vec3 clear = hit->point + Normalized(outward.origin - hit->point);
        object().SetPosition(blocked ? clear : MoveToward(camera, clear, step));
    } else if (blocked) {
        // A metre behind the focus point, or less when even that would be inside the wall.
        object().SetPosition(outward.origin - object().forward() * std::min(1.0f, hit->distance));
    }
}

}  // namespace bw
