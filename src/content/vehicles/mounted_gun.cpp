/*
 * Assembles a machine gun that the player mans, with its gunner, camera, firing parts and display.
 * The base carries the barrels, and the barrels carry a recoiling part that holds the gun's shape,
 * the muzzle, the ejector and the gunner's handholds. The gunner hangs from a pivot of his own
 * beside the base, and the camera is a separate object that orbits a point on the gun. The root
 * carries the player's tag, record, health and control, so the rest of the game finds the player
 * there.
 */
#include "content/vehicles/mounted_gun.h"

#include "content/effects/impact_effects.h"
#include "content/effects/shot_effects.h"
#include "content/missions/props.h"
#include "content/missions/sentries/emplacement.h"
#include "content/missions/sentries/gun_shapes.h"
#include "content/people/human_clips.h"
#include "content/people/human_skeleton.h"
#include "content/people/person.h"
#include "content/player/player_rig.h"
#include "content/scenery/scenery.h"
#include "content/sound/sound_bank.h"
#include "content/vehicles/crew.h"
#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/graph.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/player/animation/ik_control_s.h"
#include "game/player/camera/vantry/controllers/basic_camera_controller.h"
#include "game/player/effects/bullet_casing_destroyer.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/player_health.h"
#include "game/soldiers/character_stats.h"
#include "game/vehicles/mounted_gun/gunner_section.h"
#include "game/vehicles/mounted_gun/turret_firing.h"
#include "game/vehicles/mounted_gun/turret_rotation.h"

namespace bw {
namespace {

using GunShapes::kLightMuzzle;
using GunShapes::kLightPivotHeight;

constexpr float kCapacity = 7;  ///< Seconds of fire before the gun must cool.
// This is both the firing interval and the length of the recoil clip, so one kick has just ended
// when the next shot is due.
constexpr float kSecondsBetweenShots = 0.1f;
constexpr float kTraverse = 70;
constexpr float kCameraPitch = 6;
constexpr float kBoom = 2.4f;
/// Narrower than a walking view's: a man 35 m down the barrel stands tall enough to aim at.
constexpr float kCameraFieldOfView = 45;
// Measured from a pivot at the gun's own origin, so turning the pivot walks him round the gun on a
// circle of 0.88 m.
const Vec3 kGunnerPlace{0, 0, -0.88f};
const Vec3 kViewPoint{0.45f, 2.05f, -0.7f};  ///< Over his right shoulder.
// The left grip is this one mirrored in x.
const Vec3 kRightGrip{0.1f, 0.02f, -0.42f};

/// Starts the orbit looking the way the gun faces: it begins facing north whatever its object does.
class FaceAlongTheGun final : public Component {
public:
    // A rotation in the world, so it has to include the gun's yaw.
    Quat facing;

private:
    void OnStart() override {
        Get<Vantry::Cameras::BasicCameraController>()->Rotation.SetRotation(facing, false);
    }
};

GraphPtr GunnerGraph() {
    // Built at the first call and then shared by every gunner.
    static const GraphPtr graph = [] {
        Graph graph;
        // The IK pass is what lets IKControlS bring his hands to the grips on top of the clip.
        GraphLayer& body = graph.AddLayer({.ikPass = true});
        body.Add("Manning", ManningClip());
        // No transition in this graph leads here, so the state has to be started by name.
        body.Add("Death", ActionClip(Action::DeathToKnees, Hold::Unarmed));
        // It shuffles his feet while he lags behind the view.
        GraphLayer& feet = graph.AddLayer({.weight = 0, .mask = {"LeftThigh", "RightThigh"}});
        feet.Add("Shuffle", GaitClip(Gait::Pivot, Hold::Unarmed, Carry::Relaxed));
        return graph.Share();
    }();
    return graph;
}

// `grips` is the recoiling part, so his hands and his gaze follow the barrels and jolt with each
// kick.
Object& AddGunner(Object& pivot, Object& grips, const GunnerHud& hud) {
    Object& gunner = pivot.AddChild("Gunner", kGunnerPlace);
    gunner.SetLayer(Layer::PlayerSide);
    auto& anim = gunner.Add<AnimationController>();
    anim.skeleton = HumanSkeleton();
    anim.graph = GunnerGraph();
    // The figure gets a different layer from the gunner's own object. The gun's bullets have to
    // leave out both.
    AddPerson(gunner, Look::Player).body->SetLayerOfTree(Layer::PlayerModel);
    gunner.Add<CapsuleShape>(0.35f, 1.8f, kUp * 0.9f);

    auto& ik = gunner.Add<IKControlS>();
    ik.ikActive = true;
    ik.rightHandObj = grips.AddChild("RightGrip", kRightGrip);
    ik.leftHandObj = grips.AddChild("LeftGrip", kRightGrip * Vec3{-1, 1, 1});
    ik.lookObj = grips.AddChild("LookAt", kForward * 20.0f);
    ik.BloodEffect = hud.blood;
    gunner.Add<MachineGunCharacterAnimationHandling>();
    return gunner;
}

/// The part that a hit on the figure itself wounds, a little, as the soldiers' bullets know.
void AddWoundPart(Object& gunner, const GunnerHud& hud) {
    Object& part = gunner.AddChild("Soldie (2)");
    part.SetLayer(Layer::PlayerSide);
    // The capsule covers his trunk, from 0.8 m to 1.6 m above his feet.
    part.Add<CapsuleShape>(0.3f, 0.8f, kUp * 1.2f).SetTrigger(true);
    auto& health = part.Add<PlayerHealth>();
    // This health and the one on the gun's root show on the same bar, blood and controls.
    health.HealthBar = hud.health;
    health.BloodEffect = hud.blood;
    health.Controlpanel = hud.controls;
    health.IfCarMachineGunner = gunner;
}

// The kick moves a part of its own below the barrels, so the clip does not fight with the rotation
// that aims them.
Object& AddRecoilingGun(Object& barrels) {
    Object& gun = AddMovingPart(barrels, "Recoil", GunShapes::MachineGun);
    Clip kick("RecoilAnimation", kSecondsBetweenShots);
    // The gun is thrown back 5 cm at once and slides home over the 0.1 s that follow.
    kick.Move("", {{0, kForward * -0.05f}, {kSecondsBetweenShots, Vec3{}}});
    gun.Add<AnimationController>().graph = GraphOfClips({kick.Share()}, true);
    return gun;
}

// Makes the full set of casings up front, for the firing to throw again and again.
std::vector<Ref<Object>> MakeCasings() {
    std::vector<Ref<Object>> casings;
    for (size_t i = 0; i < TurretFiring::kCasingCount; ++i) {
        Object& casing = BuildCasing();
        casing.Get<BulletCasing_Destroyer>()->reused = true;  // It hides itself, and is thrown again.
        casings.emplace_back(casing);
    }
    return casings;
}

void AddFiring(Object& gun, Object& recoil, Object& camera) {
    auto& firing = gun.Add<TurretFiring>();
    Object& muzzle = recoil.AddChild("Muzzle", kLightMuzzle);
    firing.muzzle = AddMuzzleFlash(muzzle, 1.8f);
    // The gun, the gunner and his figure are on PlayerSide and PlayerModel, so shots that start
    // among them pass through to the target.
    firing.layerMask = LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::PlayerModel, Layer::Casing,
                                          Layer::Rocket, Layer::Shell, Layer::EnemyShell});
    firing.fireRate = kSecondsBetweenShots;
    auto& sound = gun.AddChild("Shot").Add<SoundSource>();
    sound.clip = Sounds::Get(Sfx::MountedGunShot);
    firing.GunSound = sound;
    firing.RecoilAnimationObj = recoil;
    firing.caseSpawn = recoil.AddChild("Ejector", {0.1f, 0.05f, 0.1f});
    firing.BulletCasing = MakeCasings();
    firing.CameraObj = camera;
}

// The camera is no child of the gun. It follows `viewPoint` through its orbit, and `yaw` only sets
// the way it looks at the start.
Object& BuildCamera(Object& viewPoint, TurretRotation& mount, float yaw) {
    Object& camera = Object::Make("GunCamera");
    camera.SetTag(kMainCameraTag);
    auto& lens = camera.Add<Camera>();
    lens.farPlane = 600;
    lens.fieldOfView = kCameraFieldOfView;
    camera.Add<SoundListener>();
    auto& orbit = camera.Add<Vantry::Cameras::BasicCameraController>();
    orbit.Camera = camera.Get<Camera>();
    orbit.Target.Target = viewPoint;
    orbit.DesiredDistance = kBoom;
    camera.Add<FaceAlongTheGun>().facing = FromEuler(kCameraPitch, yaw, 0);
    auto& driver = camera.Add<TurretTester>();
    driver.turret = {mount};
    driver.SetEnabled(false);  // The section's switch starts it.
    return camera;
}

}  // namespace

// Builds the display first, since the gunner, the health and the control all take parts of it. The
// camera must likewise exist before the firing, which keeps a reference to it.
GunnerRig BuildGunnerRig(Vec3 position, float yaw, bool onLorry) {
    const GunnerHud hud = BuildGunnerHud(kCapacity);
    Object& gun = Object::Make("MountedGun");
    gun.Place(position, FromEuler(0, yaw, 0));
    gun.SetTag(Tag::Player);
    gun.SetLayer(Layer::PlayerSide);
    // On a lorry the gun stands on the load bed, so it gets no sandbags.
    if (!onLorry) PlaceScenery("sandbag-nest", kForward * 0.7f, 0, {{3.6f, 0.8f, 1.5f}}).AttachTo(gun);
    AddFixedPart(gun, "Tripod", GunShapes::Tripod);

    Object& base = gun.AddChild("Base", kUp * kLightPivotHeight);
    Object& barrels = base.AddChild("Barrels");
    Object& recoil = AddRecoilingGun(barrels);
    // The pivot is a child of the gun and not of the base, which lets the gunner turn at his own
    // pace and lag behind the barrels.
    Object& pivot = gun.AddChild("GunnerPivot");
    Object& gunner = AddGunner(pivot, recoil, hud);
    AddWoundPart(gunner, hud);

    auto& mount = gun.Add<TurretRotation>();
    mount.turretBase = base;
    mount.turretBarrels = barrels;
    mount.Player = pivot;
    mount.turnRate = 90;
    mount.limitTraverse = true;
    // The limit holds to each side of the gun's own facing: one built at yaw 90 sweeps from 20 to
    // 160.
    mount.leftTraverse = mount.rightTraverse = kTraverse;
    mount.elevation = 25;
    mount.depression = 14;

    Object& camera = BuildCamera(gun.AddChild("ViewPoint", kViewPoint), mount, yaw);
    AddFiring(gun, recoil, camera);
    AddWeaponEffects(gun);
    gun.Add<DeactiveObjWhenMountedMachineGun>().ActiveObjs = {camera};

    // What soldiers who look for the player see: the record's own collider.
    gun.Add<CapsuleShape>(0.95f, 2.4f, Vec3{0, 1.2f, -0.45f}).SetTrigger(true);  // Round the gunner too.
    // The record shares its object with the capsule above, which reaches from the ground to 2.4 m
    // and from 1.4 m behind the pivot to 0.5 m before it, and so takes in the gunner.
    gun.Add<CharacterStats>().team = kPlayerTeam;
    auto& health = gun.Add<PlayerHealth>();
    health.HealthBar = hud.health;
    health.BloodEffect = hud.blood;
    health.Controlpanel = hud.controls;
    health.IfCarMachineGunner = gunner;
    // The handle on the player, as for a tank's crew, so that soldiers are scheduled with no waves to wake
    // them.
    auto& control = gun.Add<PlayerControl>();
    control.Car = true;
    control.BloodEffect = hud.blood;
    // When it starts, Crew looks on this same object for the control and the health and
    // initialises them in that order, so the health must be here.
    gun.Add<Crew>();
    // The pain indicator, the map and the radar all follow the gun's root, not the gunner, who
    // moves round it.
    hud.pain->Player = hud.map->player = hud.radar->player = gun;
    return {gun, camera, gunner, hud};
}

}  // namespace bw
