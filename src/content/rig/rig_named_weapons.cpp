/*
 * Fits certain weapons with the parts that set them apart from a plain gun, and builds the rocket
 * and the launched grenade for the pool. Each fitting function hangs its parts under the gun and
 * hands them to the WeaponBehavior, so the gun must be built first. The two rounds share one
 * builder and differ in mesh, size, mass, gravity and pool index.
 */
#include "content/rig/rig_named_weapons.h"

#include "content/effects/emitters.h"
#include "content/rig/explosives.h"
#include "content/rig/rig_guns.h"
#include "content/rig/rig_motion.h"
#include "content/rig/rig_pool.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/supply_models.h"
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/grenade_object.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

// Matches the six-round magazines of both revolvers and the grenade launcher in the slot table,
// and sets the 60-degree step between cartridges.
constexpr int kCylinderRounds = 6;
/// A rocket or launched grenade that meets nothing bursts after this long.
constexpr float kLongestFlight = 6;

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, Vec3 place) {
    Object& part = parent.AddChild(std::move(name), place);
    part.Add<Model>(std::move(mesh)).castsShadow = false;
    return part;
}

/// A body that flies straight, or falls, and bursts on contact.
Object& BuildBurstingRound(std::string name, MeshPtr mesh, float radius, float mass, bool falls,
                           int poolIndex) {
    Object& round = Object::Make(std::move(name));
    round.SetLayer(KitLayer::Cartridge);
    round.Add<Model>(std::move(mesh));
    round.Add<SphereShape>(radius);
    auto& body = round.Add<RigidBody>(mass);
    body.gravity = falls;
    body.interpolate = true;
    // The index must be the one this round is listed under in RigPoolTemplates.
    ArmExplosive(round.Add<ExplosiveObject>(), poolIndex);
    auto& fuse = round.Add<GrenadeObject>();
    fuse.burstsOnContact = true;
    fuse.fuseTimeAmt = kLongestFlight;
    return round;
}

}  // namespace

void FitRocket(WeaponBehavior& weapon, Object& gun, Vec3 muzzle) {
    // Its warhead stands out of the mouth.
    weapon.Rocket = AddPart(gun, "Rocket", RocketMesh(), muzzle + Vec3{0, 0, -0.035f});
    // An index other than 0 makes the weapon launch that pool entry instead of hitting at once.
    weapon.projectilePoolIndex = RigPool::Rockets;
}

void FitRotaryBarrels(WeaponBehavior& weapon, Object& gun, Vec3 bore) {
    Object& hub = gun.AddChild("Rotor", bore);
    // BarrelSpinGraph turns the node of this name, and the hub's place on the bore keeps the turn
    // centred.
    AddPart(hub, "Barrels", RotaryBarrelsMesh(), {});
    auto& spin = hub.Add<AnimationController>();
    spin.graph = BarrelSpinGraph();
    // The graph turns the barrels for as long as its animator is enabled, so it starts off, as the
    // sound does below.
    spin.SetEnabled(false);
    auto& whir = hub.Add<SoundSource>();
    whir.clip = Sounds::Get(Sfx::TurretTurn);
    whir.loops = whir.playOnEnable = true;
    whir.volume = 0.5f;
    whir.SetEnabled(false);
    weapon.HMG2Barrel = hub;
}

void FitCartridges(WeaponBehavior& weapon, Object& gun, Vec3 rearFace, float ring, const MeshPtr& cartridge) {
    for (int round = 0; round < kCylinderRounds; ++round) {
        // The first cartridge sits at the top and the rest follow in 60-degree steps. With a ring
        // of 0.013, round 0 is at (0, 0.013) from the centre and round 1, at 150 degrees, is near
        // (-0.011, 0.0065).
        const float angle = Radians(90.0f + 360.0f / kCylinderRounds * round);
        const Vec3 place = rearFace + Vec3{std::cos(angle) * ring, std::sin(angle) * ring, 0};
        weapon.RevolverBullet.emplace_back(AddPart(gun, "Cartridge", cartridge, place));
    }
}

void FitShotgunShell(WeaponBehavior& weapon, Object& gun, Vec3 port) {
    Object& shell = AddPart(gun, "Shell", ShotgunShellMesh(), port);
    shell.SetLocalRotation(FromEuler(-25, 0, 0));
    shell.SetActive(false);
    weapon.ShootgunBullet = shell;
}

void FitRifleClip(WeaponBehavior& weapon, Object& gun, Vec3 port) {
    weapon.shellPos = gun.AddChild("Clip Exit", port + Vec3{0, 0.01f, 0});
    // Each call makes a new clip, and the lambda captures nothing, so it does not depend on this
    // gun.
    weapon.clip = []() -> Object& {
        Object& clip = Object::Make("Spent Clip");
        clip.SetLayer(KitLayer::Cartridge);
        clip.Add<Model>(RifleClipMesh());
        clip.Add<BoxShape>(Vec3{0.012f, 0.04f, 0.055f});
        clip.Add<RigidBody>(1).interpolate = true;
        return clip;
    };
    weapon.fireSndM1GrandFinalRoundSound = Sounds::Get(Sfx::ClipPing);
}

Object& BuildRigRocket() {
    Object& rocket = BuildBurstingRound("Rocket", RocketMesh(), 0.06f, 1.25f, false, RigPool::Rockets);
    ParticleEmitter& flame = AddFlash(rocket, "Flame", 3, 0.45f, 0.08f);
    // Half a turn about the up axis points the flame backwards from the tail.
    flame.object().SetLocalPose({{0, 0, -0.38f}, FromEuler(0, 180, 0)});
    flame.shape = ParticleEmitter::Shape::Cone;
    flame.coneAngle = 6;
    flame.speed = {5, 10};
    flame.duration = 1;
    flame.rate = 110;
    // Looping carries the flame past its one-second duration, and it starts by itself when
    // enabled.
    flame.loops = flame.playsWhenEnabled = flame.followsObject = true;
    return rocket;
}

Object& BuildLauncherGrenade() {
    return BuildBurstingRound("Launched Grenade", LauncherRoundMesh(), 0.025f, 0.25f, true,
                              RigPool::LaunchedGrenades);
}

}  // namespace bw
