/*
 * Puts together what films a slow bullet: one root object with the time scale, the director, a
 * camera, two sounds and the tracks. The two tables of tracks become children of a hidden shelf,
 * each with its path and, in the director's lists, a template for the dolly that goes with it.
 * RigBulletTime fills in the director before it hands it to the firearm along with the bullet's
 * template. Apart from that, a small component moves a look point after a chest while a sequence
 * runs.
 */
#include "content/bullet_time/bullet_time_rig.h"

#include "content/bullet_time/slow_bullet.h"
#include "content/sound/sound_bank.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/bullet_time/camera_cart_controller.h"
#include "game/player/bullet_time/lensway_path_controller.h"
#include "game/player/bullet_time/time_scale_controller.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

constexpr float kBulletSpeed = 11;
constexpr float kNearPlane = 0.03f;
constexpr float kFarPlane = 300;
constexpr float kBulletLens = 50;
constexpr float kVictimLens = 50;
constexpr float kLookRate = 7;
constexpr float kVictimRoomHeight = 1.3f;  ///< Of the middle of the box, which must clear the ground.

/// Each starts ahead of the bullet, where the shooter shows, and ends behind it, where the victim does.
struct BulletTrack {
    const char* name;
    // The ranges overlap, so that a distance can fit several tracks: 10 lies in the first two, 25
    // in all three, 40 in the last two, and 60 in OverTheTop alone.
    float minDistance, maxDistance;
    std::vector<Vec3> stops;
};
const BulletTrack kBulletTracks[] = {
    {"RoundTheRight",
     0,
     30,
     {{0.2f, 0.03f, 0.55f}, {0.4f, 0.05f, 0}, {0.24f, 0.07f, -0.36f}, {0.1f, 0.07f, -0.6f}}},
    {"RoundTheLeft",
     0,
     45,
     {{-0.16f, 0.06f, 0.6f}, {-0.38f, 0.02f, 0}, {-0.22f, 0.06f, -0.36f}, {-0.09f, 0.08f, -0.6f}}},
    {"OverTheTop",
     22,
     kInfinity,
     {{0.18f, 0, 0.6f},
      {0.38f, 0.02f, 0.05f},
      {0.2f, 0.26f, -0.26f},
      {-0.24f, 0.14f, -0.32f},
      {-0.08f, 0.06f, -0.62f}}},
};

/// Round a point one metre up the victim, with the bullet coming along +z.
struct VictimTrack {
    const char* name;
    std::optional<Vec3> room;  ///< Without one it is always clear.
    float speed;
    std::vector<Vec3> stops;
};
// Negative z is the side that the bullet comes from. RightFlank therefore starts 1.7 before the
// victim and ends 1.2 past him, and its height of 0.35 is about 1.35 above his feet.
const VictimTrack kVictimTracks[] = {
    {"RightFlank",
     Vec3{6.4f, 1.6f, 4},
     2.2f,
     {{2.4f, 0.35f, -1.7f}, {2.9f, 0.35f, -0.3f}, {2.7f, 0.5f, 1.2f}}},
    {"LeftFlank", Vec3{6.4f, 1.6f, 4}, 2.2f, {{-2.5f, -0.1f, -1.6f}, {-2.9f, 0, -0.2f}, {-2.7f, 0.3f, 1.2f}}},
    // Beside the way that the shot has just come, which was free.
    {"AlongTheShot", std::nullopt, 0.8f, {{0.4f, 0.6f, -3.5f}, {0.5f, 0.65f, -2.7f}}},
};

/// It acts only during a sequence, and lags a little, as an operator would.
class LookPointKeeper final : public Component {
public:
    // Must be set before a sequence runs, as OnFrame follows it without a check. KeepLookPointOn
    // sets it as soon as it adds the component.
    Ref<Object> chest;

private:
    void OnFrame() override {
        if (!BulletTimeController::Instance || !BulletTimeController::Instance->running()) return;
        // Covers a share of the remaining gap, not a fixed step: with a frame time of 1/60 that is
        // 7/60, or about 12 percent, so the point slows down as it closes in.
        object().SetPosition(Lerp(object().position(), chest->position(), Clock::FrameTime() * kLookRate));
    }
};

Template Dolly(float speed, float fieldOfView) {
    // Both numbers are captured by copy, because the template is called after Dolly has returned.
    // Each call makes a new dolly.
    return [=]() -> Object& {
        Object& dolly = Object::Make("Dolly");
        dolly.Add<TrackCart>().speed = speed;
        dolly.AddChild("Viewpoint").Add<Viewpoint>().fieldOfView = fieldOfView;
        dolly.Add<CameraCartController>();
        return dolly;
    };
}

// Holder can be any component with a path field that takes a SmoothTrack. The path sits on the
// same object as its holder.
template <class Holder>
Holder& AddTrack(Object& shelf, const char* name, const std::vector<Vec3>& stops) {
    Object& object = shelf.AddChild(name);
    auto& holder = object.Add<Holder>();
    holder.path = object.Add<SmoothTrack>(stops);
    return holder;
}

void AddTracks(BulletTimeController& director) {
    Object& shelf = director.object().AddChild("Tracks");
    // Switched off before the first track is added, so that none is ever active under it.
    shelf.SetActive(false);
    for (const BulletTrack& track : kBulletTracks) {
        auto& holder = AddTrack<LenswayBulletPathController>(shelf, track.name, track.stops);
        director.bulletTackingSetup.push_back(
            {{holder, Dolly(0, kBulletLens)}, track.minDistance, track.maxDistance});
    }
    for (const VictimTrack& track : kVictimTracks) {
        auto& holder = AddTrack<LenswayEnemyPathController>(shelf, track.name, track.stops);
        // The middle is raised by 1.3, so a room 1.6 high spans 0.5 to 2.1 above the track's
        // origin and misses the floor. AlongTheShot has no room and gets a unit box merely to fill
        // the field; its list of layers is left as it was.
        holder.boxCollider =
            holder.object().Add<BoxShape>(track.room.value_or(Vec3{1}), kUp * kVictimRoomHeight);
        if (track.room) holder.excludedMasks = {Layer::Scenery, Layer::TankPart, Layer::ObjectiveModel};
        director.enemyTrackingSetup.push_back({holder, Dolly(track.speed, kVictimLens)});
    }
}

ViewDirector& AddCamera(Object& root) {
    Object& object = root.AddChild("BulletCamera");
    // Inactive before the camera is added, so adding it does not change the view at once.
    object.SetActive(false);
    auto& camera = object.Add<Camera>();
    camera.nearPlane = kNearPlane;
    camera.farPlane = kFarPlane;
    return object.Add<ViewDirector>();
}

SoundSource& AddSound(Object& root, const char* name, Sfx sfx) {
    auto& source = root.AddChild(name).Add<SoundSource>();
    source.clip = Sounds::Get(sfx);
    return source;
}

}  // namespace

void KeepLookPointOn(Object& lookPoint, Object& chest) {
    lookPoint.Add<LookPointKeeper>().chest = chest;
}

void RigBulletTime(HandleShooting& firearm) {
    Object& root = Object::Make("BulletTime");
    root.Add<TimeScaleController>();
    auto& director = root.Add<BulletTimeController>();
    director.distanceToChangeCamera = 1.6f;
    director.finishingCameraDuration = 3.4f;
    director.cameraBrain = AddCamera(root);
    director.SecondLensway_Pos = root.AddChild("VictimAnchor");
    director.BulletStartingAndFlyingSound = AddSound(root, "Flight", Sfx::BulletFlight);
    director.BulletHitSound = AddSound(root, "Hit", Sfx::BulletHit);
    AddTracks(director);

    firearm.bulletTimeController = director;
    // Handed over as a function and not called here, so no bullet exists yet.
    firearm.bulletTemplate = BuildSlowBullet;
    firearm.shootingForce = kBulletSpeed;
}

}  // namespace bw
