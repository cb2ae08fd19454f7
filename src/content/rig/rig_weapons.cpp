#include "content/rig/rig_weapons.h"

#include <optional>
#include <variant>

#include "content/effects/shot_effects.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/player/gun_table.h"
#include "content/rig/rig_guns.h"
#include "content/rig/rig_motion.h"
#include "content/rig/rig_named_weapons.h"
#include "content/rig/rig_pool.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/gun_models.h"
#include "engine/animation/animation_controller.h"
#include "engine/render/model.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_names.h"

namespace bw {
namespace {

enum class Trigger { Semi, Auto, Burst, Selectable, BurstAndAuto, Thrown, Pulled };
enum class Loading { Magazine, RoundByRound, None };

/// The rounds and pace of a weapon that the shop does not sell.
struct Stock {
    int magazine, carried;
    float shotSeconds, damage;
    float reloadSeconds;  ///< Before the rounds go in; some weapons take longer over it (see the reload).
};

struct SlotSpec {
    std::string_view name;
    std::variant<std::monostate, Gun, RigGun> model;  ///< None for the grenade.
    Trigger trigger;
    Loading loading = Loading::Magazine;
    float spread = 0.01f;  ///< Of an unaimed shot, metres per metre.
    float kickUp = 2;
    std::optional<Stock> stock = std::nullopt;  ///< The shop's figures when there are none.
};

// The shop's choices land in these slots (see the inventory). The weapons with names of their own take
// the places of shop guns that another slot fires in the same way.
const SlotSpec kSlots[kRigSlotCount] = {
    {WeaponName::Grenade, {}, Trigger::Thrown, Loading::None},
    {"Service Pistol", Gun::ServicePistol, Trigger::Semi, Loading::Magazine, 0.012f, 3},
    {WeaponName::Revolver, RigGun::Revolver, Trigger::Semi, Loading::Magazine, 0.01f, 4,
     Stock{6, 36, 0.35f, 34, 0.3f}},
    {WeaponName::HeavyRevolver, RigGun::HeavyRevolver, Trigger::Semi, Loading::Magazine, 0.008f, 6,
     Stock{6, 24, 0.5f, 55, 0.3f}},
    {"Folding SMG", Gun::FoldingSubmachineGun, Trigger::Auto, Loading::Magazine, 0.02f, 1.5f},
    {"Drum SMG", Gun::DrumSubmachineGun, Trigger::Selectable, Loading::Magazine, 0.022f, 1.5f},
    {WeaponName::Shotgun, RigGun::TrenchGun, Trigger::Semi, Loading::Magazine, 0.06f, 6,
     Stock{6, 36, 0.9f, 12, 0.4f}},
    {WeaponName::ClipRifle, Gun::BattleRifle, Trigger::Semi, Loading::Magazine, 0.006f, 4},
    {"Assault Rifle", Gun::AssaultRifle, Trigger::BurstAndAuto, Loading::Magazine, 0.014f, 2},
    {WeaponName::RotaryGun, RigGun::RotaryGun, Trigger::Auto, Loading::Magazine, 0.03f, 1.2f,
     Stock{150, 450, 0.05f, 22, 3}},
    {"Stamped SMG", Gun::StampedSubmachineGun, Trigger::Burst, Loading::Magazine, 0.02f, 1.5f},
    {"Scoped Bolt Rifle", Gun::ScopedBoltRifle, Trigger::Semi, Loading::RoundByRound, 0.002f, 6},
    {WeaponName::TwinPistols, Gun::ServicePistol, Trigger::Semi, Loading::Magazine, 0.014f, 3.5f,
     Stock{14, 84, 0.16f, 24, 2}},
    {"Crossbow", RigGun::Crossbow, Trigger::Pulled, Loading::None, 0.002f, 1, Stock{1, 20, 1, 0, 0}},
    {WeaponName::GrenadeLauncher, RigGun::RevolvingLauncher, Trigger::Semi, Loading::Magazine, 0.004f, 5,
     Stock{6, 12, 0.8f, 0, 0.3f}},
    {WeaponName::RocketLauncher, Gun::RocketLauncher, Trigger::Semi, Loading::Magazine, 0.002f, 6,
     Stock{1, 5, 1.2f, 0, 2.2f}},
};

constexpr int kGrenadesCarried = 3;

/// The rear of a long gun this far before the eye when aimed, so that it never meets the near plane.
constexpr float kEyeRelief = 0.16f;
/// Between the two guns of a pair.
constexpr float kTwinSpacing = 0.2f;
constexpr int kShotgunPellets = 8;
/// A bolt of kRigBoltMass leaves at 15 m/s undrawn and 55 m/s drawn full, which takes a second and a half.
constexpr float kFullDrawImpulse = 4, kFullDrawSeconds = 1.5f;
constexpr float kLooseSeconds = 0.15f;  ///< From letting go to the bolt's leaving.
constexpr float kShotgunReach = 40;

void DrawArms(MeshBuilder& mesh, std::optional<Pose> leftGrip, bool pistol) {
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
}

/// The right fist at the origin and its forearm; the left hand at its grip, when it has one. A left
/// fist alone is the right one mirrored.
MeshPtr ArmsMesh(std::optional<Pose> leftGrip, bool pistol, bool leftFist = false) {
    MeshBuilder mesh(7);
    if (leftFist) {
        const auto mirrored = mesh.At(Pose{.scale = {-1, 1, 1}});
        DrawArms(mesh, std::nullopt, pistol);
    } else {
        DrawArms(mesh, std::move(leftGrip), pistol);
    }
    return mesh.Finish();
}

Object& AddModel(Object& parent, std::string name, MeshPtr mesh, Vec3 place = {}) {
    Object& part = parent.AddChild(std::move(name), place);
    part.Add<Model>(std::move(mesh));
    return part;
}

void SetTrigger(WeaponBehavior& weapon, Trigger trigger) {
    weapon.semiAuto = trigger == Trigger::Semi || trigger == Trigger::Thrown || trigger == Trigger::Pulled;
    weapon.fireOnRelease = trigger == Trigger::Pulled;
    weapon.burstFire = trigger == Trigger::Burst;
    weapon.fireModeSelectable = trigger == Trigger::Selectable || trigger == Trigger::BurstAndAuto;
    weapon.burstAndAuto = trigger == Trigger::BurstAndAuto;
}

Stock StockOf(const SlotSpec& spec) {
    if (spec.stock) return *spec.stock;
    const GunFigures& figures = FiguresOf(std::get<Gun>(spec.model));
    const float reload = spec.loading == Loading::RoundByRound ? 0.6f : figures.magazine > 40 ? 2.4f : 1.75f;
    return {figures.magazine, figures.carried, figures.shotSeconds, figures.damage, reload};
}

void SetStock(WeaponBehavior& weapon, const SlotSpec& spec) {
    const Stock stock = StockOf(spec);
    weapon.bulletsPerClip = stock.magazine;
    weapon.bulletsLeft = stock.magazine;
    weapon.ammo = stock.carried;
    weapon.maxAmmo = stock.carried * 2;
    weapon.AmmoToRefil = stock.carried;
    weapon.bulletsToReload = spec.loading == Loading::RoundByRound ? 1 : stock.magazine;
    weapon.doReload = spec.loading != Loading::None;  // Each shot is then taken from what is carried.
    weapon.fireRate = stock.shotSeconds;
    weapon.damage = static_cast<int>(stock.damage);
    weapon.reloadTime = stock.reloadSeconds;
}

/// From "Reload" until the weapon rests or loads round by round: some named weapons take longer.
float ReloadMoveSeconds(const WeaponBehavior& weapon, std::string_view name) {
    if (name == WeaponName::Shotgun) return weapon.reloadTime + 2.6f;
    if (name == WeaponName::Revolver) return weapon.reloadTime + 0.6f;
    if (name == WeaponName::HeavyRevolver) return weapon.reloadTime + 1;
    if (name == WeaponName::GrenadeLauncher) return weapon.reloadTime + 0.9f;
    return weapon.reloadTime;
}

void SetSounds(WeaponBehavior& weapon, const SlotSpec& spec) {
    struct Heard {
        Gun shot, reload;
    };
    Heard heard{};
    if (const Gun* gun = std::get_if<Gun>(&spec.model)) {
        heard = {*gun, *gun};
    } else {
        switch (std::get<RigGun>(spec.model)) {
            case RigGun::Revolver: heard = {Gun::OfficerPistol, Gun::ServicePistol}; break;
            case RigGun::HeavyRevolver: heard = {Gun::BoxPistol, Gun::ServicePistol}; break;
            // The bolt's working is the pump's.
            case RigGun::TrenchGun: heard = {Gun::ScopedBoltRifle, Gun::ScopedBoltRifle}; break;
            case RigGun::RevolvingLauncher: heard = {Gun::RocketLauncher, Gun::BattleRifle}; break;
            case RigGun::RotaryGun: heard = {Gun::MachineGun, Gun::MachineGun}; break;
            case RigGun::Crossbow:
                weapon.fireSnd = Sounds::Get(Sfx::ArrowRelease);
                weapon.pullSnd = Sounds::Get(Sfx::Lever);
                return;
        }
    }
    weapon.fireSnd = Sounds::Shot(heard.shot);
    weapon.reloadSnd = weapon.reloadLastSnd = Sounds::Reload(heard.reload);
    if (spec.name == WeaponName::Shotgun) weapon.reloadSnd = Sounds::Get(Sfx::Click);  // Each shell going in.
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

Object& AddMuzzle(WeaponBehavior& weapon, Object& parent, Vec3 place, bool pistol, bool flashes = true) {
    Object& muzzle = parent.AddChild("Muzzle", place);
    weapon.shotOrigin = muzzle;
    if (!flashes) return muzzle;
    muzzle.Add<Model>(MuzzleFlashMesh(pistol ? 0.7f : 1), Glowing()).castsShadow = false;
    weapon.muzzleFlash = muzzle;
    return muzzle;
}

/// The gun in the right fist with its sights on the node's axis, and both hands on it.
Object& AddGun(WeaponBehavior& weapon, Object& action, const GunModel& model, bool flashes) {
    const bool pistol = model.hold == Hold::Pistol;
    const float relief = pistol ? kEyeRelief + 0.16f : kEyeRelief + 0.24f;
    const Vec3 place{0, -(model.muzzle.y + model.sightsAboveBore), relief};
    // The reload takes the magazine out and puts it back, where the gun has one.
    Object& gun = AddModel(action, "Gun", model.magazine ? model.withoutMagazine : model.mesh, place);
    AddModel(gun, "Arms", ArmsMesh(model.leftGrip, pistol));
    Object& magazine = action.AddChild("Magazine");
    if (model.magazine) AddModel(magazine, "Rounds", model.magazine, place);
    AddMuzzle(weapon, gun, model.muzzle, pistol, flashes);
    weapon.shellEjectPosition = gun.AddChild("Ejection", model.ejectionPort);
    weapon.spawnShell = flashes;
    weapon.shellRBPoolIndex = RigPool::Casings;
    AimLike(weapon, pistol);
    return gun;
}

/// A pistol in each fist, the right one's sights on the node's axis. The muzzle and the ejection point
/// move from one to the other as they take turns.
void AddTwinGuns(WeaponBehavior& weapon, Object& action, const GunModel& model) {
    const Vec3 right{0, -(model.muzzle.y + model.sightsAboveBore), kEyeRelief + 0.18f};
    const Vec3 left = right + Vec3{-kTwinSpacing, -0.012f, 0};
    for (const bool leftFist : {false, true}) {
        Object& gun = AddModel(action.AddChild(leftFist ? "Left" : "Right"), "Gun", model.mesh,
                               leftFist ? left : right);
        AddModel(gun, "Arms", ArmsMesh(std::nullopt, true, leftFist));
    }
    AddMuzzle(weapon, action, right + model.muzzle, true);
    weapon.DualGun_MuzzleRightPos = right + model.muzzle;
    weapon.DualGun_MuzzleLeftPos = left + model.muzzle;
    weapon.DualGun_ShellRightPos = right + model.ejectionPort;
    weapon.DualGun_ShellLeftPos = left + model.ejectionPort;
    weapon.shellEjectPosition = action.AddChild("Ejection", right + model.ejectionPort);
    weapon.spawnShell = true;
    weapon.shellRBPoolIndex = RigPool::Casings;
    // Both stand as far from the view's axis at rest and aimed, the sights of neither on it: held higher
    // and closer together, they frame the crosshair.
    AimLike(weapon, true);
    weapon.unzoomXPosition = weapon.zoomXPosition = kTwinSpacing * 0.5f;
    weapon.zoomYPosition = -0.045f;
    weapon.zoomZPosition = 0.05f;
    weapon.showZoomedCrosshair = true;
}

/// The parts and ways of the weapons whose names give them behaviour of their own.
void FitNamedParts(WeaponBehavior& weapon, std::string_view name, Object& gun, const GunModel& model) {
    const Vec3 bore{0, model.muzzle.y, 0};
    if (name == WeaponName::Revolver || name == WeaponName::HeavyRevolver) {
        weapon.spawnShell = false;  // The cases stay in the cylinder.
        FitCartridges(weapon, gun, bore + Vec3{0, 0, 0.0015f}, name == WeaponName::Revolver ? 0.013f : 0.015f,
                      CartridgeMesh(0.0045f));
    } else if (name == WeaponName::GrenadeLauncher) {
        weapon.spawnShell = false;
        FitCartridges(weapon, gun, bore + Vec3{0, 0, 0.024f}, 0.04f, CartridgeMesh(0.016f));
        weapon.projectilePoolIndex = RigPool::LaunchedGrenades;
        weapon.projectileForce = 7;
        weapon.useTracers = false;
    } else if (name == WeaponName::Shotgun) {
        weapon.projectileCount = kShotgunPellets;
        weapon.range = kShotgunReach;
        FitShotgunShell(weapon, gun, {0.018f, 0.03f, 0.1f});
    } else if (name == WeaponName::ClipRifle) {
        FitRifleClip(weapon, gun, model.ejectionPort);
    } else if (name == WeaponName::RotaryGun) {
        FitRotaryBarrels(weapon, gun, bore);
    } else if (name == WeaponName::RocketLauncher) {
        weapon.spawnShell = false;
        FitRocket(weapon, gun, model.muzzle);
        weapon.projectileForce = 55;
        weapon.useTracers = false;
    }
}

/// Drawn while the trigger is held and loosed when it is let go, the longer drawn the harder, with a bolt
/// from the pool.
void DrawnLikeABow(WeaponBehavior& weapon) {
    weapon.projectilePoolIndex = RigPool::Arrows;
    weapon.pullProjectileForce = true;
    weapon.projectileForce = kFullDrawImpulse;
    weapon.maxHoldTime = kFullDrawSeconds;
    weapon.releaseTime = kLooseSeconds;
    weapon.useTracers = false;
}

void AddGrenade(WeaponBehavior& weapon, Object& action) {
    // Held low in the right fist, the left hand out of the way.
    Object& hand = AddModel(action, "Arms", ArmsMesh(std::nullopt, true), {0.12f, -0.15f, 0.32f});
    AddModel(hand, "Grenade", RigGrenadeMesh(), {0, 0.035f, 0.02f});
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

void AddGunOf(WeaponBehavior& weapon, const SlotSpec& spec, Object& action) {
    SetStock(weapon, spec);
    SetSounds(weapon, spec);
    const RigGun* own = std::get_if<RigGun>(&spec.model);
    const GunModel& model = own ? ModelOf(*own) : ModelOf(std::get<Gun>(spec.model));
    weapon.verticalWeapon = model.hold != Hold::Pistol;
    if (spec.name == WeaponName::TwinPistols) return AddTwinGuns(weapon, action, model);

    const bool pulled = spec.trigger == Trigger::Pulled;
    Object& gun = AddGun(weapon, action, model, !pulled);
    if (pulled) return DrawnLikeABow(weapon);
    FitNamedParts(weapon, spec.name, gun, model);
}

Object& BuildWeapon(Object& holder, const SlotSpec& spec) {
    Object& object = holder.AddChild(std::string(spec.name));
    object.SetActive(false);
    object.Add<AnimationController>().graph = WeaponCarryGraph();
    auto& weapon = object.Add<WeaponBehavior>();

    Object& mesh = object.AddChild("Mesh");
    Object& action = mesh.AddChild("Lowered").AddChild("Action");
    weapon.weaponMesh = mesh;
    weapon.bulletMask = kRigShotMask;
    weapon.offhandMeleeAttack = true;
    weapon.meleeSnd = Sounds::Get(Sfx::Swing);
    weapon.noammoSnd = Sounds::Get(Sfx::DryClick);
    weapon.readySnd = Sounds::Get(Sfx::WeaponChange);
    SetTrigger(weapon, spec.trigger);
    weapon.shotSpread = spec.spread;
    weapon.kickUp = spec.kickUp;
    weapon.kickSide = spec.kickUp * 0.4f;

    const bool thrown = spec.trigger == Trigger::Thrown;
    if (thrown) {
        AddGrenade(weapon, action);
    } else {
        AddGunOf(weapon, spec, action);
    }
    mesh.Add<AnimationController>().graph =
        WeaponActionGraph({.reloadSeconds = ReloadMoveSeconds(weapon, spec.name),
                           .thrown = thrown,
                           .twin = spec.name == WeaponName::TwinPistols});
    object.SetLayerOfTree(KitLayer::ViewModel);
    return object;
}

}  // namespace

MeshPtr RigGrenadeMesh() {
    MeshBuilder mesh(11);
    mesh.Paint(Palette::kOlive).Vary(0.05f);
    mesh.Ellipsoid({0, 0, 0}, {0.03f, 0.04f, 0.03f}, 8, 6);
    mesh.Paint(Palette::kSteel);
    mesh.Cylinder({0, 0.035f, 0}, {0, 0.055f, 0}, 0.012f);
    mesh.Box({0.012f, 0.045f, 0}, {0.008f, 0.03f, 0.012f});
    return mesh.Finish();
}

std::vector<Ref<Object>> BuildRigWeapons(Object& holder) {
    std::vector<Ref<Object>> slots;
    for (const SlotSpec& spec : kSlots) slots.emplace_back(BuildWeapon(holder, spec));
    return slots;
}

const GunModel* RigSlotModel(int slot) {
    const SlotSpec& spec = kSlots[slot];
    if (const RigGun* own = std::get_if<RigGun>(&spec.model)) return &ModelOf(*own);
    if (const Gun* gun = std::get_if<Gun>(&spec.model)) return &ModelOf(*gun);
    return nullptr;
}

}  // namespace bw
