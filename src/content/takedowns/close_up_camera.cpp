#include "content/takedowns/close_up_camera.h"

#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/player/takedowns/stealth.h"

namespace bw {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kNearPlane = 0.08f;
constexpr float kFarPlane = 300;
constexpr float kLensRadius = 0.15f;
/// Between the two men, in the player's axes.
const Vec3 kFocus{0, 1.4f, 0.8f};

/// In the victim's axes.
struct Shot {
    float time;
    Vec3 eye;
    Vec3 target;
};

ClipPtr CameraMove(const Stealth::Staging& staging, const std::vector<Shot>& shots) {
    Keys<Vec3> places;
    Keys<Quat> turns;
    for (const Shot& shot : shots) {
        places.push_back({shot.time, shot.eye - staging.offset});
        turns.push_back({shot.time, LookAlong(shot.target - shot.eye)});
    }
    return Clip(staging.cameraMove, shots.back().time).Move("", places).Rotate("", turns).Share();
}

GraphPtr CameraMoves() {
    static const GraphPtr graph = GraphOfClips({
        CameraMove(Stealth::kKnife, {{0, {2.1f, 1.35f, -0.3f}, {0, 1.2f, -0.65f}},
                                     {0.8f, {1.3f, 1.6f, 0.6f}, {0.1f, 1.4f, -0.2f}},
                                     {1.8f, {0.9f, 1.6f, 0.95f}, {0.1f, 1.38f, -0.15f}},
                                     {2.9f, {1.9f, 1.2f, 1.2f}, {0, 0.9f, 0.1f}},
                                     {4.45f, {2.9f, 1.3f, 0.7f}, {0, 0.7f, 0.1f}}}),
        CameraMove(Stealth::kStrangling, {{0, {1.5f, 1.3f, 0.1f}, {0, 1.2f, -0.75f}},
                                          {1.8f, {1.25f, 1.4f, 0.3f}, {0, 1.3f, -0.6f}},
                                          {3.4f, {1.3f, 1.65f, 0.8f}, {0, 1.5f, -0.1f}},
                                          {5.2f, {0.95f, 1.5f, 1.2f}, {0, 1.2f, -0.15f}},
                                          {7, {1.35f, 1.1f, 1.15f}, {0, 1, 0}},
                                          {9.5f, {2.9f, 1.3f, 0.8f}, {0, 0.7f, 0.2f}}}),
    });
    return graph;
}

/// Takes the camera to the other side of the two men, or failing that closer to them, when a wall would hide
/// them. It acts after the animation, and keeps the side that it has chosen until it is hidden.
class KeepsClearOfWalls final : public Component {
    void OnEnabled() override {
        side_ = 0;
        shown_ = {};
    }

    void OnLateFrame() override {
        if (object().localPosition() != shown_) wanted_ = object().localPose();
        if (side_ == 0) side_ = FreeShare(EyeOn(-1)) > FreeShare(EyeOn(1)) ? -1 : 1;

        const Vec3 eye = EyeOn(side_), gaze = wanted_.rotation * kForward * Vec3{side_, 1, 1};
        const float share = FreeShare(eye);
        shown_ = Lerp(kFocus, eye, share);
        object().SetLocalPose({shown_, LookAlong(gaze)});
    }

    Vec3 EyeOn(float side) const { return wanted_.position * Vec3{side, 1, 1}; }

    /// How much of the way from the focus to `eye` is free.
    float FreeShare(Vec3 eye) const {
        const Object& player = *object().parent();
        const float reach = Distance(kFocus, eye);
        const auto hit =
            Physics::CastSphere({player.PointToWorld(kFocus), player.DirectionToWorld(eye - kFocus)},
                                kLensRadius, reach, kQueriedLayers, Among::Scenery);
        return hit ? hit->distance / reach : 1;
    }

    Pose wanted_;
    Vec3 shown_;
    float side_ = 0;  ///< -1 mirrors the shot; 0 until it is chosen.
};

}  // namespace

Object& AddCloseUpCamera(Object& player) {
    Object& object = player.AddChild("CloseUp");
    object.SetActive(false);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = kNearPlane;
    camera.farPlane = kFarPlane;
    object.Add<AnimationController>().graph = CameraMoves();
    object.Add<KeepsClearOfWalls>();
    return object;
}

}  // namespace bw
