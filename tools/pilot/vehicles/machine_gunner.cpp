#include "pilot/vehicles/machine_gunner.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/level/objectives/model_destroy.h"
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/vehicles/mounted_gun/gun_controls.h"
#include "game/vehicles/mounted_gun/turret_firing.h"
#include "game/vehicles/mounted_gun/turret_rotation.h"
#include "pilot/on_foot/fixtures.h"
#include "pilot/perception.h"
#include "pilot/reflexes.h"

namespace bw {
namespace {

constexpr float kFastestSwing = 200;  ///< Degrees a second, as a thumb drags.
constexpr float kGain = 0.5f;
constexpr float kOnTarget = 1.5f;  ///< Degrees.
constexpr float kFarAhead = 60;
constexpr float kTooHot = 0.12f;
constexpr float kCoolEnough = 0.7f;
/// Seconds between searches of the scene for the emplacements' gunners.
constexpr double kGunnerListSeconds = 1;

using Orbit = Vantry::Cameras::BasicCameraController;

/// The view's ray passes through the point that the orbit circles, whatever its angles.
Vec3 Pivot() {
    return FindFirst<Orbit>()->Target.GetTarget();
}

bool Hits(Vec3 from, Vec3 point, const Object& soldier) {
    const auto hit = Physics::CastRay({from, point - from}, kInfinity, TurretFiring::Instance->layerMask);
    return hit && hit->object->IsWithin(soldier);
}

struct Mark {
    const Object* object;  ///< What a shot must strike.
    Vec3 point;
    const Object* shown;  ///< What the picture and the map show of it.
};

/// The soldiers, the gunners and the fuel tankers' tanks that are still there.
std::vector<Mark> Marks(const std::vector<Target>& gunners) {
    std::vector<Mark> marks;
    for (const Target& gunner : gunners) {
        if (!IsGone(gunner))
            marks.push_back({gunner.object.get(), gunner.points.front(), gunner.object.get()});
    }
    if (EnemiesManager::instance) {
        for (const Ref<EnemyAI>& brain : EnemiesManager::instance->AllEnemies) {
            if (!brain || !brain->object().activeInScene()) continue;
            if (!EnemyKillBookkeeping::LivingSoldier(brain->object())) continue;
            marks.push_back({&brain->object(),
                             brain->object().Get<Collider>()->bounds().center() + kUp * 0.25f,
                             &brain->object()});
        }
    }
    for (const Ref<ModelDestroy>& model : FindAll<ModelDestroy>()) {
        const Ref<Object> tank =
            model->object().activeInScene() ? model->object().FindChild("Tank") : nullptr;
        if (tank && tank->layer() == Layer::TankerPart)
            marks.push_back({tank.get(), tank->position(), &model->object()});
    }
    return marks;
}

/// The nearest mark that a shot from the pivot would reach, and where to aim at it.
std::optional<Mark> ChooseMark(const std::vector<Target>& gunners) {
    const Vec3 pivot = Pivot();
    std::optional<Mark> best;
    for (const Mark& mark : Marks(gunners)) {
        if (best && Distance(mark.point, pivot) >= Distance(best->point, pivot)) continue;
        if (Hits(pivot, mark.point, *mark.object) && Perception::Current().MayEngage(*mark.shown))
            best = mark;
    }
    return best;
}

/// The nearest mark that the map or a marker shows within the gun's reach, for when nothing is in view.
std::optional<Vec3> NearestShown(const std::vector<Target>& gunners) {
    const Object& gun = TurretFiring::Instance->object();
    const Ref<TurretRotation> mount = gun.Get<TurretRotation>();
    const Vec3 pivot = Pivot();
    std::optional<Vec3> best;
    for (const Mark& mark : Marks(gunners)) {
        const Vec3 way = Flat(mark.point - pivot);
        const float side = AngleAbout(Flat(gun.forward()), way, kUp);
        if (mount && mount->limitTraverse &&
            std::abs(side) > std::max(mount->leftTraverse, mount->rightTraverse))
            continue;
        if (best && Distance(mark.point, pivot) >= Distance(*best, pivot)) continue;
        if (Perception::Current().Knows(*mark.shown)) best = mark.point;
    }
    return best;
}

/// Drags the view toward the point. Returns by how many degrees it still misses.
float AimAt(Hands& hands, Vec3 point) {
    const Object& view = *TurretFiring::Instance->CameraObj;
    const Vec3 wanted = ToEuler(LookAlong(point - Pivot()));
    const Vec3 present = ToEuler(LookAlong(view.forward()));
    const Vec2 miss{WrapAngle(wanted.y - present.y), WrapAngle(present.x - wanted.x)};
    const float most = Reflexes::Current().FastestTurn(kFastestSwing) * Clock::RealFrameTime();
    hands.Look(glm::clamp(miss * kGain, -most, most));
    return Length(miss);
}

}  // namespace

bool MachineGunner::Play(Hands& hands) {
    if (!TurretFiring::Instance || !CoolDownImageMachineGun::Instance || !hands.Find("Fire")) return false;
    const float heat = CoolDownImageMachineGun::Instance->cooldownimage->fill();
    cooling_ = cooling_ ? heat < kCoolEnough : heat < kTooHot;
    if (Clock::RealNow() >= gunnersListedAt_ + kGunnerListSeconds) {
        gunnersListedAt_ = Clock::RealNow();
        gunners_ = FindFixtures();
        std::erase_if(gunners_, [](const Target& fixture) { return fixture.kind != Target::Kind::Gunner; });
    }
    const std::optional<Mark> mark = ChooseMark(gunners_);
    Reflexes& reflexes = Reflexes::Current();
    if (!mark) {
        // With nobody in view, a person swings the gun the way the pain arrow points, or else toward the
        // nearest thing that the map or a marker shows. The expert waits for what he knows to come out.
        if (const std::optional<Vec3> bearing = PainBearing(Pivot())) {
            AimAt(hands, Pivot() + *bearing * kFarAhead);
        } else if (const std::optional<Vec3> shown =
                       Perception::Current().PlaysAsAPerson() ? NearestShown(gunners_) : std::nullopt) {
            AimAt(hands, *shown);
        }
        return reflexes.MayFire(false), true;
    }
    const float miss = AimAt(hands, reflexes.Settle(*mark->object, mark->point, Pivot()));
    if (reflexes.MayFire(miss < kOnTarget && !cooling_)) hands.Hold("Fire");
    return true;
}

}  // namespace bw
