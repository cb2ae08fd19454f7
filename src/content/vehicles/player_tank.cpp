/*
 * Sets up the tank that the player drives. The orbit camera is made first, because the HUD is
 * built on it and the turrets aim by it. Four models are then built at one pose, sharing that
 * camera and HUD, and handed to the manager. They start inactive, and only the first is woken
 * here. The enemies' target, map, radar and pain indicator are tied to that first tank, so waking
 * another model would leave them behind.
 */
#include "content/vehicles/player_tank.h"

#include "content/vehicles/crew.h"
#include "content/vehicles/tank_design.h"
#include "content/vehicles/tank_parts.h"
#include "content/vehicles/tank_shapes.h"
#include "content/vehicles/tanks.h"
#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "engine/audio/sound_listener.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/vehicles/pellam_camera.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "game/vehicles/tanks/tank_turret.h"
#include "game/vehicles/tanks/tanks_manager.h"

namespace bw {
namespace {

constexpr float kTopSpeed = 28;  ///< km/h.
constexpr float kReloadSeconds = 2.5f;
constexpr float kShellSpeed = 130;
constexpr float kCameraPitch = 8;
constexpr float kFarPlane = 700;

// The strike box is a trigger, so it registers shells without adding a second solid body to the
// hull. BuildModel must call this after it sets the layer of the whole tree, which would otherwise
// overwrite PlayerSide.
Object& AddCrew(Object& tank, const TankHud& hud) {
    Object& crew = tank.AddChild("Crew");
    crew.SetTag(Tag::Player);
    crew.SetLayer(Layer::PlayerSide);
    crew.Add<BoxShape>(TankShapes::kStrikeSize, TankShapes::kStrikeCenter).SetTrigger(true);
    auto& control = crew.Add<PlayerControl>();
    control.Car = true;
    control.BloodEffect = hud.blood;
    auto& health = crew.Add<PlayerHealth>();
    health.HealthBar = hud.health;
    health.BloodEffect = hud.blood;
    health.Controlpanel = hud.controls;
    crew.Add<Crew>();
    return crew;
}

Object& BuildOrbitCamera(float yaw) {
    Object& camera = Object::Make("TankCamera");
    camera.SetTag(kMainCameraTag);
    camera.Add<Camera>().farPlane = kFarPlane;
    camera.Add<SoundListener>();
    // The orbit takes its yaw from the pitch it starts with, and its pitch from the yaw.
    camera.SetLocalEuler({WrapAngle(yaw), kCameraPitch, 0});
    // Added once the angles are set, so that the orbit finds them when it reads its start.
    camera.Add<PellamCamera>();
    return camera;
}

void AddTurret(Object& tank, const TankParts& parts, Object& camera) {
    auto& turret = tank.Add<TankTurret>();
    FitTurret(turret, parts);
    turret.CameraObj = turret.tankCamera = camera;
    turret.Target = Object::Make("AimPoint");
    // The ray skips the player's own side and model, and shells and casings in flight, which could
    // otherwise pull the aim point close to the camera.
    turret.CameraRay = LayerMask::AllBut({Layer::Sensor, Layer::PlayerSide, Layer::PlayerModel, Layer::Casing,
                                          Layer::Rocket, Layer::Shell, Layer::EnemyShell});
    // Must follow FitTurret, which sets turnSpeed: 45 there gives 22.5 here.
    turret.AimTurnSpeed = turret.turnSpeed / 2;
}

/// A whole tank with its crew, which wakes only once it is shown.
Object& BuildModel(const TankDesign& design, const Pose& pose, Object& camera, const TankHud& hud) {
    Object& tank = Object::Make("PlayerTank");
    // Inactive before any component is added, so that none wakes with its fields half filled.
    tank.SetActive(false);
    tank.Place(pose.position, pose.rotation);
    const TankParts parts = AddTankParts(tank, design);
    // What is drawn of it stays out of the gunsight; what is struck is on the player's side.
    tank.SetLayerOfTree(Layer::PlayerModel);
    tank.SetLayer(Layer::PlayerSide);
    // The call on the whole tree has just replaced the layer AddTankParts gave this collider, so
    // it is put back.
    tank.FindChild("Body")->SetLayer(Layer::TankBody);

    auto& drive = tank.Add<TankController>();
    FitDrive(drive, parts);
    drive.MaxSpeed = kTopSpeed;
    AddTurret(tank, parts, camera);
    FitCannon(tank.Add<FireScript>(), parts, BuildPlayerShell, kShellMass * kShellSpeed);
    AddCrew(tank, hud);
    return tank;
}

}  // namespace

PlayerTankRig BuildPlayerTank(Vec3 position, float yaw) {
    const Pose pose{position, FromEuler(0, yaw, 0)};
    Object& camera = BuildOrbitCamera(yaw);
    const TankHud hud = BuildTankHud(camera, kReloadSeconds);

    auto& manager = Object::Make("TanksManager").Add<TanksManager>();
    manager.CameraObj = camera;
    manager.RussianTank = BuildModel(TankDesigns::kRussian, pose, camera, hud);
    manager.RussianTank2 = BuildModel(TankDesigns::kRussian2, pose, camera, hud);
    manager.AmericanTank = BuildModel(TankDesigns::kAmerican, pose, camera, hud);
    manager.AmericanTank2 = BuildModel(TankDesigns::kAmerican2, pose, camera, hud);
    // The manager always chooses the first, and shows it as the level wakes.
    Object& tank = *manager.RussianTank;
    tank.SetActive(true);
    manager.EnemyTarget = tank.AddChild("EnemyTarget");
    hud.pain->Player = hud.map->player = hud.radar->player = tank;
    // The lookup depends on the name that AddCrew gives its object.
    return {tank, camera, *tank.FindChild("Crew"), hud};
}

}  // namespace bw
