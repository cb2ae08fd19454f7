/*
 * Builds the parts that tanks share from a TankDesign, and connects them to the components that
 * move them. AddTankParts comes first: it hangs the parts on the root and returns references to
 * them in a TankParts. The Fit functions then copy those references into the drive, turret and
 * cannon, along with the tuning for each. The components themselves are added by the caller, who
 * also chooses the shell and its force.
 */
#include "content/vehicles/tank_parts.h"

#include "content/effects/emitters.h"
#include "content/kit/palette.h"
#include "content/missions/props.h"
#include "content/sound/sound_bank.h"
#include "content/vehicles/tank_design.h"
#include "content/vehicles/tank_shapes.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/physics/wheel.h"
#include "game/common/layers.h"
#include "game/vehicles/tanks/audio_handling_script.h"
#include "game/vehicles/tanks/cannon.h"
#include "game/vehicles/tanks/tank_drive.h"
#include "game/vehicles/tanks/tank_turret.h"

namespace bw {
namespace {

using TankShapes::kBodyCenter;
using TankShapes::kBodySize;

constexpr float kMass = 9000;
constexpr float kTravel = 0.3f;
// The share of the travel taken up at rest: 0.3 * 0.5 = 0.15, so a wheel of radius 0.38 hangs from
// 0.53 and settles with its centre at 0.38.
constexpr float kSag = 0.5f;
// Ten wheels of radius 0.38 give 5200 in all, a push of about 13.7 kN, or 1.5 m/s² on 9000 kg
// before losses. A design with more or smaller wheels pushes harder.
constexpr float kMotorTorque = 520;  ///< On each wheel, in newton metres.
constexpr float kSmokeSeconds = 3;

/// Where the drive puts a wheel is its radius above the ground plus the lift of the model's row, so the
/// drive is given the wheel's own radius less that lift.
float DriveWheelRadius(const TankDesign& design) {
    constexpr std::string_view kEnemy = "Enemy";
    std::string_view model = design.tag;
    // An enemy's tag is reduced to the model's name, so that both sides use the same row. Were the
    // lift 0.05, a wheel of 0.38 would be given as 0.33 and still be placed at 0.38. A model
    // without a row keeps its own radius.
    if (model.starts_with(kEnemy)) model.remove_prefix(kEnemy.size());
    const TankDrive::WheelLift* lift = TankDrive::LiftOfModel(model);
    return design.wheelRadius - (lift ? lift->wheel : 0);
}

void AddSide(Object& root, const TankDesign& design, TankParts::Side& side, float x) {
    // Where the wheels hang from, so that the hull's origin rests on the ground.
    const float anchorHeight = design.wheelRadius + kTravel * kSag;
    // The three lists grow together, so one index means the same wheel's suspension, drawn wheel
    // and track bone.
    for (int i = 0; i < design.wheelsASide; ++i) {
        const float z = design.WheelZ(i);
        auto& wheel = root.AddChild("Suspension", {x, anchorHeight, z}).Add<Wheel>();
        wheel.radius = design.wheelRadius;
        wheel.travel = kTravel;
        wheel.sag = kSag;
        wheel.damping = 0.85f;
        // TankBody is included so that the wheels can ride over another tank's hull.
        wheel.ground = LayerMask::Of({Layer::Default, Layer::Scenery, Layer::TankBody});
        side.colliders.emplace_back(wheel);
        side.wheels.emplace_back(AddMovingPart(root, "Wheel", design.roadWheel, {x, design.wheelRadius, z}));
        side.bones.emplace_back(root.AddChild("TrackBone", {x, 0, z}));
    }
    side.track = AddMovingPart(root, "Track", design.track, {x, 0.02f, 0});
}

void AddEndWheels(Object& root, const TankDesign& design, TankParts& parts) {
    for (const float x : {-design.trackSpan, design.trackSpan}) {
        for (const float z : {-design.endWheelZ, design.endWheelZ}) {
            Object& end = AddMovingPart(root, "EndWheel", design.endWheel, {x, design.endWheelHeight, z});
            // The roll turns the wheel's y axis to lie across the tank, as an axle does.
            end.SetLocalEuler({0, 0, 90});
            parts.endWheels.emplace_back(end);
        }
    }
}

void AddSounds(Object& root) {
    const auto add = [&root](const char* name, Sfx sfx, bool loops) {
        auto& source = root.AddChild(name).Add<SoundSource>();
        source.clip = Sounds::Get(sfx);
        // Looping sounds start as soon as they are enabled and run on; the shot does neither and
        // has to be played.
        source.loops = source.playOnEnable = loops;
        source.positional = 1;
        source.nearDistance = 8;
        source.farDistance = 160;
        return Ref<SoundSource>(source);
    };
    auto& sounds = root.Add<AudioHandlingScript>();
    sounds.IdleEngine = add("IdleEngine", Sfx::TankIdle, true);
    sounds.RunningEngine = add("RunningEngine", Sfx::TankRunning, true);
    sounds.Shoot = add("Shoot", Sfx::CannonShot, false);
    sounds.Brakes = add("Brakes", Sfx::TankBrakes, true);
    sounds.Turret = add("Turret", Sfx::TurretTurn, true);
}

// FitCannon hands over this function itself, not its result. Every call makes a new cloud, which
// removes itself after kSmokeSeconds.
Object& BuildGroundSmoke() {
    Object& smoke = Object::Make("GroundSmoke");
    ParticleEmitter& dust = AddPuffs(smoke, "Dust", 14, Palette::kSand.WithAlpha(0.5f), 1.6f, 2.4f);
    dust.playsWhenEnabled = true;
    dust.radius = 2.2f;
    Destroy(smoke, kSmokeSeconds);
    return smoke;
}

}  // namespace

TankParts AddTankParts(Object& root, const TankDesign& design) {
    TankParts parts;
    root.SetTag(design.tag);
    AddMovingPart(root, "Hull", design.hull);
    Object& body = root.AddChild("Body");
    body.SetLayer(Layer::TankBody);
    // The box sits on a child because its layer must differ from the root's.
    body.Add<BoxShape>(kBodySize, kBodyCenter);
    auto& rigid = root.Add<RigidBody>(kMass);
    rigid.angularDrag = 0.8f;
    rigid.interpolate = true;
    // Only a marker, which FitDrive passes to the drive. Its low position helps to keep the tank
    // from tipping over.
    parts.massCenter = root.AddChild("COM", kUp * 0.45f);

    AddSide(root, design, parts.left, -design.trackSpan);
    AddSide(root, design, parts.right, design.trackSpan);
    AddEndWheels(root, design, parts);
    parts.driveWheelRadius = DriveWheelRadius(design);

    parts.turret = AddMovingPart(root, "Turret", design.turret, design.turretPivot);
    // An empty pivot between turret and barrel: turning the turret carries the gun along, while
    // raising the gun leaves the turret level.
    parts.gun = parts.turret->AddChild("Gun", design.gunPivot);
    parts.barrel = AddMovingPart(*parts.gun, "Barrel", design.barrel);
    // Set 0.3 beyond the barrel's end, so that shells start clear of it: 3.7 + 0.3 = 4.0 from the
    // pivot by default.
    parts.muzzle = parts.gun->AddChild("Muzzle", kForward * (design.barrelLength + 0.3f));
    // One emitter for the flash and the smoke after it, since the cannon plays only one.
    ParticleEmitter& blast =
        AddPuffs(*parts.muzzle, "Blast", 8, Color::Hex(0xd8d2c4).WithAlpha(0.6f), 1, 1.5f);
    // Runs from a bright flash through orange to grey smoke, and ends at zero alpha so that the
    // puffs fade out instead of vanishing.
    blast.colorOverLife = {Color::Hex(0xffe9a0, 0.95f), Color::Hex(0xf0681c, 0.7f),
                           Color::Hex(0x8c8780, 0.45f), Color::Hex(0xb0aca4, 0)};
    parts.smoke = blast.object();
    AddSounds(root);
    return parts;
}

void FitDrive(TankDrive& drive, const TankParts& parts) {
    // Pairs each side's lists with the drive's, so one body serves both. The vectors are copied,
    // but their references still point to the same objects.
    for (const auto& [side, colliders, wheels, bones] :
         {std::tuple{&parts.left, &drive.LeftChainCollider, &drive.LeftChainWheel, &drive.leftTrackBones},
          std::tuple{&parts.right, &drive.rightChainCollider, &drive.RightChainWheel,
                     &drive.rightTrackBones}}) {
        *colliders = side->colliders;
        *wheels = side->wheels;
        *bones = side->bones;
    }
    drive.leftTrack = parts.left.track;
    drive.rightTrack = parts.right.track;
    drive.DummyWheels = parts.endWheels;
    drive.COM = parts.massCenter;
    drive.wheelRadius = parts.driveWheelRadius;
    drive.maxAccel = kMotorTorque;
    drive.AccelerationSpeed = 1.5f;
    drive.trackTextureSpeed = 1;
}

void FitTurret(TurretAim& turret, const TankParts& parts) {
    turret.rotator = parts.turret;
    turret.elevator = parts.gun;
    turret.minElevation = -6;
    turret.maxElevation = 14;
    // BuildPlayerTank's turret derives its aiming speed from this value.
    turret.turnSpeed = 45;
}

void FitCannon(Cannon& cannon, const TankParts& parts, Template shell, float force) {
    // The shell's template is taken by value and moved in, so the caller's copy isn't tied to the
    // cannon.
    cannon.projectile = std::move(shell);
    cannon.bulletSpawnPosition = parts.muzzle;
    cannon.force = force;
    cannon.Turret = parts.turret;
    cannon.Body = parts.barrel;
    cannon.groundSmoke = BuildGroundSmoke;
    cannon.fireSmoke = parts.smoke;
}

}  // namespace bw
