#include "content/player/play_camera.h"

#include "engine/audio/sound_listener.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/player/camera/camera_collision.h"
#include "game/player/camera/free_camera_look.h"

namespace bw {
namespace {

constexpr float kDistance = 3.4f;
constexpr float kSideways = 0.32f;
constexpr float kFarPlane = 600;
constexpr float kScopeFieldOfView = 16;

Object& AddCamera(Object& pivot, std::string name, Vec3 place) {
    Object& object = pivot.AddChild(std::move(name), place);
    object.Add<Camera>().farPlane = kFarPlane;
    return object;
}

}  // namespace

PlayCamera BuildPlayCamera(Object& target) {
    Object& root = Object::Make("CameraRig");
    root.Place(target.position(), target.rotation());
    root.Add<SoundListener>();
    Object& pivot = root.AddChild("Pivot");

    Object& camera = AddCamera(pivot, "Main Camera", kForward * -kDistance);
    camera.SetTag(kMainCameraTag);
    auto& collision = camera.Add<CameraCollision>();
    // His own side stands in the way too: an ally, or the dog. His own body holds the focus point, and a
    // cast that starts inside a collider passes it.
    collision.obstacles =
        LayerMask::AllBut({Layer::Sensor, Layer::Casing, Layer::Rocket, Layer::EnemySoldier});
    collision.detectionRadius = 0.22f;
    collision.zoomDistance = 2;
    collision.maxZoomOut = 2;

    Object& scope = AddCamera(pivot, "Scope", kRight * kSideways);
    scope.Get<Camera>()->fieldOfView = kScopeFieldOfView;
    scope.Get<Camera>()->layers = LayerMask::AllBut({Layer::PlayerModel});
    scope.SetActive(false);

    auto& rig = root.Add<FreeCameraLook>();
    rig.CamObj = camera;
    rig.Target = target;
    rig.CamPos = kRight * kSideways;
    rig.lockedOffset = kUp;  // The point that automatic aiming has seen to be clear, and marks.
    rig.moveSpeed = 13;
    rig.turnsmoothing = 0.025f;
    rig.tiltMax = 55;
    rig.tiltMin = 40;
    rig.lookAngle = target.euler().y;
    rig.tiltAngle = 4;
    return {rig, camera, scope};
}

}  // namespace bw
