/*
 * Moves a camera along a spline through the children of an object. When a path is enabled it looks
 * up the Passenger on its camera, stops the path noted there and notes itself, then starts a
 * routine that places the camera once a frame.
 */
#include "engine/addons/camera_paths/camera_path.h"

#include "engine/addons/camera_paths/spline.h"
#include "engine/scene/clock.h"

namespace bw {
namespace {

/// On a camera: the path that took it last.
class Passenger final : public Component {
public:
    Ref<CameraPath> path;
};

}  // namespace

Pose CameraPath::At(float share) const {
    const int last = object().childCount() - 1;
    // Sets off at speed, so that a cut to it is alive, and settles at the end.
    const float progress = std::sin(Saturate(share) * kPi / 2) * static_cast<float>(last);
    const int leg = static_cast<int>(progress);
    const float t = progress - static_cast<float>(leg);
    const auto stop = [&](int step) -> const Pose& {
        // The ends stand in for neighbours that do not exist. At the full share, `leg` is already
        // the last child and `t` is 0.
        return object().child(std::max(0, std::min(leg + step, last))).pose();
    };
    return {SplinePoint(stop(-1).position, stop(0).position, stop(1).position, stop(2).position, t),
            LookAlong(Slerp(stop(0).rotation * kForward, stop(1).rotation * kForward, t),
                      Slerp(stop(0).rotation * kUp, stop(1).rotation * kUp, t))};
}

void CameraPath::OnEnabled() {
    if (!camera) return;
    Ref<Passenger> passenger = camera->Get<Passenger>();
    if (!passenger) passenger = camera->Add<Passenger>();
    // Otherwise two routines would place the same camera every frame.
    if (passenger->path) passenger->path->StopRoutines();
    passenger->path = this;
    StartRoutine(&CameraPath::Travel);
}

Routine CameraPath::Travel() {
    for (float elapsed = 0; camera; elapsed += Clock::FrameTime()) {
        const Pose pose = At(seconds > 0 ? elapsed / seconds : 1);
        camera->Place(pose.position, pose.rotation);
        // Tested after the camera is placed, so that the last frame puts it at the end even when
        // `elapsed` has overshot.
        if (elapsed >= seconds) break;
        co_await NextFrame();
    }
}

}  // namespace bw
