#include "pilot/sight/screen_sight.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/atmosphere.h"
#include "engine/render/drawable.h"
#include "game/common/layers.h"
#include "pilot/newcomer/limits.h"

namespace bw::ScreenSight {
namespace {

using namespace NewcomerLimits;

/// What stands between the eye and a thing hides it, but for the player himself and what flies.
const LayerMask kSightBlockers =
    LayerMask::AllBut({Layer::Sensor, Layer::PlayerModel, Layer::PlayerSide, Layer::Casing, Layer::Rocket,
                       Layer::Shell, Layer::EnemyShell});
/// Nearer than this to the eye, a hit is the player's own gun or vehicle.
constexpr float kOwnReach = 1;
/// A hit this close before the point is the thing's own surface.
constexpr float kSurface = 0.4f;

/// Where the thing is drawn. A part that is only a solid inside a drawn whole, such as a fuel tanker's tank,
/// shows where its solid is.
Bounds DrawnBounds(const Object& thing) {
    Bounds box;
    for (const Ref<Drawable>& drawn : thing.GetAllInTree<Drawable>()) {
        if (drawn->enabled() && drawn->kind() != Drawable::Kind::Particles) box.Add(drawn->bounds());
    }
    if (box.empty() && thing.activeInScene()) {
        for (const Ref<Collider>& solid : thing.GetAllInTree<Collider>()) {
            if (solid->enabled()) box.Add(solid->bounds());
        }
    }
    return box;
}

bool InPicture(const Camera& camera, Vec3 point) {
    const Vec3 spot = camera.ToViewport(point);
    return spot.z > camera.nearPlane && spot.x >= 0 && spot.x <= 1 && spot.y >= 0 && spot.y <= 1;
}

bool InLineOfSight(Vec3 eye, Vec3 point, const Object& thing) {
    const float distance = Distance(eye, point);
    for (const Hit& hit :
         Physics::CastRayThrough({eye, point - eye}, distance, kSightBlockers, Among::Solids)) {
        if (hit.distance < kOwnReach) continue;
        return hit.object->IsWithin(thing) || hit.distance > distance - kSurface;
    }
    return true;
}

float PixelsTall(const Camera& camera, const Bounds& box) {
    float low = kInfinity, high = -kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 spot = camera.ToViewport(point);
        if (spot.z <= camera.nearPlane) return kInfinity;  // It reaches past the camera: close by.
        low = std::min(low, spot.y);
        high = std::max(high, spot.y);
    }
    return (high - low) * kScreenHeight;
}

}  // namespace

Verdict Judge(const Object& thing, const Camera& camera) {
    const Bounds box = DrawnBounds(thing);
    if (box.empty()) return Verdict::OffScreen;
    const Vec3 eye = camera.object().position();
    const Vec3 middle = box.center();
    const Vec3 rise = kUp * (box.size().y * 0.35f);
    // A shoulder that shows beside a post or a stack of crates gives him away too.
    const Vec3 aside = Normalized(Cross(kUp, Flat(middle - eye) + kForward * 1e-4f)) *
                       (std::max(box.size().x, box.size().z) * 0.3f);

    bool inPicture = false, inSight = false;
    for (const Vec3& point : {middle, middle + rise, middle - rise, middle + aside, middle - aside}) {
        if (!InPicture(camera, point)) continue;
        inPicture = true;
        if (InLineOfSight(eye, point, thing)) {
            inSight = true;
            break;
        }
    }
    if (!inPicture) return Verdict::OffScreen;
    if (!inSight) return Verdict::Hidden;
    if (PixelsTall(camera, box) < kSmallestPixels) return Verdict::TooSmall;
    if (Atmosphere::Current().fog.HiddenAt(Dot(middle - eye, camera.object().forward())) >= kMostFog)
        return Verdict::Fogged;
    return Verdict::Seen;
}

bool Sees(const Object& thing) {
    const Ref<Camera> camera = Camera::Main();
    return camera && Judge(thing, *camera) == Verdict::Seen;
}

}  // namespace bw::ScreenSight
