#include "content/rig/rig_weapons.h"

#include <optional>

#include "content/effects/shot_effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/player/gun_table.h"
#include "content/rig/explosives.h"
#include "content/rig/rig_motion.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/gun_models.h"
#include "engine/animation/animation_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/fade_out_decals.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/grenade_object.h"
#include "game/fpskit/weapons/shell_ejection.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"
#include "game/player/effects/bullet_casing_destroyer.h"

namespace bw {
namespace {

enum class Trigger { Semi, Auto, Burst, Selectable, BurstAndAuto, Thrown };
enum class Loading { Magazine, RoundByRound, None };

struct SlotSpec {
    std::string_view name;
    std::optional<Gun> gun;
    Trigger trigger;
    Loading loading = Loading::Magazine;
    float spread = 0.01f;  ///< Of an unaimed shot, metres per metre.
    float kickUp = 2;
};

// The shop's choices land in these slots (see the inventory); each holds the gun that the shop sold.
const SlotSpec kSlots[kRigSlotCount] = {
    {WeaponName::Grenade, std::nullopt, Trigger::Thrown, Loading::None},
    {"Service Pistol", Gun::ServicePistol, Trigger::Semi, Loading::Magazine, 0.012f, 3},
    {"Officer Pistol", Gun::OfficerPistol, Trigger::Semi, Loading::Magazine, 0.012f, 3},
    {"Box Pistol", Gun::BoxPistol, Trigger::Semi, Loading::Magazine, 0.01f, 2.5f},
    {"Folding SMG", Gun::FoldingSubmachineGun, Trigger::Auto, Loading::Magazine, 0.02f, 1.5f},
    {"Drum SMG", Gun::DrumSubmachineGun, Trigger::Selectable, Loading::Magazine, 0.022f, 1.5f},
    {"Side-fed SMG", Gun::SideFedSubmachineGun, Trigger::Auto, Loading::Magazine, 0.02f, 1.5f},
    {WeaponName::ClipRifle, Gun::BattleRifle, Trigger::Semi, Loading::Magazine, 0.006f, 4},
    {"Assault Rifle", Gun::AssaultRifle, Trigger::BurstAndAuto, Loading::Magazine, 0.014f, 2},
    {"Squad Automatic", Gun::SquadAutomatic, Trigger::Auto, Loading::Magazine, 0.018f, 2},
    {"Stamped SMG", Gun::StampedSubmachineGun, Trigger::Burst, Loading::Magazine, 0.02f, 1.5f},
    {"Scoped Bolt Rifle", Gun::ScopedBoltRifle, Trigger::Semi, Loading::RoundByRound, 0.002f, 6},
    {"Paratroop Rifle", Gun::ParatroopRifle, Trigger::Selectable, Loading::Magazine, 0.012f, 2},
    {"Marksman Rifle", Gun::MarksmanRifle, Trigger::Semi, Loading::Magazine, 0.004f, 4},
    {"Automatic Carbine", Gun::AutomaticCarbine, Trigger::BurstAndAuto, Loading::Magazine, 0.014f, 2},
    {"Machine Gun", Gun::MachineGun, Trigger::Auto, Loading::Magazine, 0.026f, 1.8f},
};

constexpr int kGrenadesCarried = 3;
/// The sights sit this far above the barrel's axis.
constexpr float kSightsAboveBore = 0.035f;
/// The rear of a long gun this far before the eye when aimed, so that it never meets the near plane.
constexpr float kEyeRelief = 0.16f;

// The layers that a shot passes: the arms and weapons, the player, casings and the lean collider.
constexpr LayerMask kBulletMask = LayerMask::AllBut(
    {kUnqueriedLayer, KitLayer::ViewModel, KitLayer::Player, KitLayer::Cartridge, KitLayer::Lean});

/// The right fist at the origin and its forearm; the left hand at its grip, when it has one.
MeshPtr ArmsMesh(std::optional<Pose> leftGrip, bool pistol) {
    MeshBuilder mesh(7);
    const Vec3 rightElbow{0.09f, -0.22f, -0.34f};
    const Vec3 leftElbow = pistol ? Vec3{-0.12f, -0.24f, -0.3f} : Vec3{-0.16f, -0.2f, -0.12f};
    mesh.Paint(Palette::kSkin).Soften(0.2f);
    mesh.Box({0, -0.01f, -0.005f}, {0.05f, 0.06f, 0.09f}, 0.012f);
    if (leftGrip) {
        const auto left = mesh.At(*leftGrip);
        mesh.Box({}, {0.05f, 0.06f, 0.085f}, 0.012f);
    }
    mesh.Paint(Palette::kOlive).Vary(0.04f);
    mesh.Beam({0.01f, -0.03f, -0.05f}, rightElbow, {0.075f, 0.07f});
    if (leftGrip) mesh.Beam(leftGrip->position + Vec3{0, -0.02f, -0.04f}, leftElbow, {0.07f, 0.065f});
    mesh.Paint(Palette::kKhaki);
    mesh.Beam({0.01f, -0.03f, -0.05f}, {0.015f, -0.04f, -0.08f}, {0.08f, 0.075f});
    return mesh.Finish();
}

MeshPtr GrenadeMesh() {
    MeshBuilder mesh(11);
    mesh.Paint(Palette::kOlive).Vary(0.05f);
    mesh.Ellipsoid({0, 0, 0}, {0.03f, 0.04f, 0.03f}, 8, 6);
    mesh.Paint(Palette::kSteel);
    mesh.Cylinder({0, 0.035f, 0}, {0, 0.055f, 0}, 0.012f);
    mesh.Box({0.012f, 0.045f, 0}, {0.008f, 0.03f, 0.012f});
    return mesh.Finish();
}

MeshPtr FlashMesh(float size) {
    MeshBuilder mesh(5);
    mesh.Paint(Color::Hex(0xffd27a));
    mesh.Cone({}, {0, 0, 0.09f * size}, 0.03f * size, 0, 6);
    mesh.Paint(Color::Hex(0xfff1c4));
    mesh.Cone({}, {0, 0, 0.05f * size}, 0.045f * size, 0.01f * size, 5);
    return mesh.Finish();
}

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 place = {}) {
    Object& part = parent.AddChild(std::move(name), place);
    part.Add<Model>(std::move(mesh));
    return part;
}

Material Glowing() {
    Material look;
    look.color = kWhite;
    look.lit = false;
    look.blend = Blend::Additive;
    return look;
}

void SetTrigger(WeaponBehavior& weapon, Trigger trigger) {
    weapon.semiAuto = trigger == Trigger::Semi || trigger == Trigger::Thrown;
    weapon.burstFire = trigger == Trigger::Burst;
    weapon.fireModeSelectable = trigger == Trigger::Selectable || trigger == Trigger::BurstAndAuto;
    weapon.burstAndAuto = trigger == Trigger::BurstAndAuto;
}

void SetStock(WeaponBehavior& weapon, const SlotSpec& spec) {
    const GunFigures& figures = FiguresOf(*spec.gun);
    weapon.bulletsPerClip = figures.magazine;
    weapon.bulletsLeft = figures.magazine;
    weapon.ammo = figures.carried;
    weapon.maxAmmo = figures.carried * 2;
    weapon.AmmoToRefil = figures.carried;
    weapon.bulletsToReload = spec.loading == Loading::RoundByRound ? 1 : figures.magazine;
    weapon.fireRate = figures.shotSeconds;
    weapon.damage = static_cast<int>(figures.damage);
    weapon.reloadTime = spec.loading == Loading::RoundByRound ? 0.6f : figures.magazine > 40 ? 2.4f : 1.75f;
}

void AimLike(WeaponBehavior& weapon, bool pistol) {
    weapon.zoomXPosition = weapon.zoomYPosition = 0;
    weapon.zoomZPosition = 0;
    weapon.unzoomXPosition = pistol ? 0.1f : 0.11f;
    weapon.unzoomYPosition = pistol ? -0.09f : -0.08f;
    weapon.unzoomZPosition = pistol ? 0.04f : 0.02f;
    weapon.zoomFOV = pistol ? 60 : 50;
    weapon.PistolSprintAnim = pistol;
}

/// The gun in the right fist with its sights on the node's axis, and both hands on it.
void AddGun(WeaponBehavior& weapon, Object& action, const GunModel& model) {
    const bool pistol = model.hold == Hold::Pistol || model.hold == Hold::TwinPistols;
    const float sightHeight = model.muzzle.y + kSightsAboveBore;
    const float relief = pistol ? kEyeRelief + 0.16f : kEyeRelief + 0.24f;
    Object& gun = AddModel(action, "Gun", model.mesh, {0, -sightHeight, relief});
    AddModel(gun, "Arms", ArmsMesh(model.leftGrip, pistol));
    action.AddChild("Magazine");

    Object& muzzle = gun.AddChild("Muzzle", model.muzzle);
    auto& flash = muzzle.Add<Model>(FlashMesh(pistol ? 0.7f : 1), Glowing());
    flash.castsShadow = false;
    weapon.muzzleFlash = muzzle;
    weapon.shotOrigin = muzzle;
    weapon.shellEjectPosition = gun.AddChild("Ejection", model.ejectionPort);
    weapon.spawnShell = true;
    weapon.shellRBPoolIndex = RigPool::Casings;
    AimLike(weapon, pistol);
}

void AddGrenade(WeaponBehavior& weapon, Object& action) {
    // Held low in the right fist, the left hand out of the way.
    Object& hand = AddModel(action, "Arms", ArmsMesh(std::nullopt, true), {0.12f, -0.15f, 0.32f});
    AddModel(hand, "Grenade", GrenadeMesh(), {0, 0.035f, 0.02f});
    weapon.cycleSelect = true;
    weapon.nonReloadWeapon = true;
    weapon.doReload = false;
    weapon.droppable = false;
    weapon.ammo = kGrenadesCarried;
    weapon.maxAmmo = kGrenadesCarried * 2;
    weapon.AmmoToRefil = kGrenadesCarried;
    weapon.bulletsPerClip = weapon.bulletsLeft = 1;
    weapon.bulletsToReload = 1;
    weapon.fireRate = 1;
    weapon.projectilePoolIndex = RigPool::Grenades;
    weapon.projectileForce = 9;
    weapon.projRotUp = weapon.projRotSide = 2;
    weapon.canZoom = false;
    weapon.useTracers = false;
    weapon.showAimingCrosshair = true;
}

Object& BuildWeapon(Object& holder, const SlotSpec& spec) {
    Object& object = holder.AddChild(std::string(spec.name));
    object.SetActive(false);
    object.Add<AnimationController>().graph = WeaponCarryGraph();
    auto& weapon = object.Add<WeaponBehavior>();

    Object& mesh = object.AddChild("Mesh");
    Object& action = mesh.AddChild("Lowered").AddChild("Action");
    weapon.weaponMesh = mesh;
    weapon.bulletMask = kBulletMask;
    weapon.offhandMeleeAttack = true;
    weapon.meleeSnd = Sounds::Get(Sfx::Swing);
    weapon.noammoSnd = Sounds::Get(Sfx::DryClick);
    weapon.readySnd = Sounds::Get(Sfx::WeaponChange);
    SetTrigger(weapon, spec.trigger);
    weapon.shotSpread = spec.spread;
    weapon.kickUp = spec.kickUp;
    weapon.kickSide = spec.kickUp * 0.4f;

    if (spec.gun) {
        const GunModel& model = ModelOf(*spec.gun);
        SetStock(weapon, spec);
        weapon.fireSnd = Sounds::Shot(*spec.gun);
        weapon.reloadSnd = weapon.reloadLastSnd = Sounds::Reload(*spec.gun);
        weapon.verticalWeapon = model.hold != Hold::Pistol;
        AddGun(weapon, action, model);
    } else {
        AddGrenade(weapon, action);
    }
    mesh.Add<AnimationController>().graph = WeaponActionGraph(weapon.reloadTime, !spec.gun);
    object.SetLayerOfTree(KitLayer::ViewModel);
    return object;
}

Object& BuildThrownGrenade() {
    Object& grenade = Object::Make("Thrown Grenade");
    grenade.SetLayer(KitLayer::Cartridge);
    AddModel(grenade, "Shell", GrenadeMesh());
    grenade.Add<SphereShape>(0.045f);
    grenade.Add<RigidBody>(0.4f).interpolate = true;
    ArmExplosive(grenade.Add<ExplosiveObject>(), RigPool::Grenades);
    grenade.Add<GrenadeObject>();
    return grenade;
}

Object& BuildSpentCasing() {
    Object& casing = BuildCasing();
    casing.SetLayer(KitLayer::Cartridge);
    // The pool takes it back; the third person's casings destroy themselves instead.
    DestroyComponent(casing.Get<BulletCasing_Destroyer>());
    casing.Add<ShellEjection>().shellSounds = Sounds::Casings();
    return casing;
}

/// A holder that the impact effects stick to what was hit, and the hole in it, lying flat on its up axis.
Object& BuildBulletMark() {
    MeshBuilder mesh(3);
    mesh.Paint(Palette::kSoot);
    mesh.Cylinder({0, -0.002f, 0}, {0, 0.002f, 0}, 0.025f, 7);
    Material look;
    look.color = kWhite;
    look.blend = Blend::Alpha;  // It fades before it goes.
    look.decal = true;
    Object& holder = Object::Make("Bullet Mark");
    Object& hole = holder.AddChild("Hole");
    hole.Add<Model>(mesh.Finish(), look).castsShadow = false;
    hole.Add<FadeOutDecals>();
    return holder;
}

}  // namespace

std::vector<Ref<Object>> BuildRigWeapons(Object& holder) {
    std::vector<Ref<Object>> slots;
    for (const SlotSpec& spec : kSlots) slots.emplace_back(BuildWeapon(holder, spec));
    return slots;
}

std::vector<Template> RigPoolTemplates() {
    return {BuildBulletMark, BuildSpentCasing, BuildThrownGrenade};
}

}  // namespace bw
