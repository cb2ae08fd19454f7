/*
 * Puts every gun into the player's hands as a hidden or shown model with its muzzle, effects,
 * sound and figures, and ties it to the pivots that pose his arms. RigWeapons makes the holders
 * once and shares them among the guns, then RigWeapon builds one slot for each gun. Slots are
 * filled in the order of the Gun values, so a gun's value is also its index, and the launcher is
 * found that way at the end.
 */
#include "content/player/player_weapons.h"

#include "content/effects/emitters.h"
#include "content/effects/shot_effects.h"
#include "content/explosives/rocket.h"
#include "content/people/human_skeleton.h"
#include "content/player/gun_table.h"
#include "content/player/player_poser.h"
#include "content/sound/sound_bank.h"
#include "content/weapons/supply_models.h"
#include "engine/audio/sound_source.h"
#include "engine/render/model.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

using Weapon = WeaponManager::WeaponReferenceBase;

constexpr float kShotVolume = 0.7f;

struct Holders {
    Ref<Object> aimed;
    Ref<Object> lowered;
};

// The hold decides first, so the machine gun's 1.3 applies to a long gun, and every other long gun
// gets 1.
float FlashSize(Gun gun) {
    const Hold hold = ModelOf(gun).hold;
    return hold == Hold::Pistol ? 0.7f : hold == Hold::Launcher ? 2.2f : gun == Gun::MachineGun ? 1.3f : 1;
}

// Each gun starts with a full magazine and a full reserve, and the same figures set the limits.
void SetFigures(Weapon& weapon, Gun gun) {
    const GunFigures& figures = FiguresOf(gun);
    // Replaces the whole of the stats, so anything else kept in them, like the shot's sound, must
    // be set afterwards.
    weapon.weaponStats = {
        .curBullets = figures.magazine, .maxBullets = figures.magazine, .fireRate = figures.shotSeconds};
    weapon.carryingAmmo = weapon.maxAmmo = figures.carried;
    weapon.Damage = figures.damage;
    weapon.AutomaticWeapon = figures.automatic;
    weapon.NotAutomatic = !figures.automatic;
    weapon.HeavyMachineGun = gun == Gun::MachineGun;
    weapon.LightWeightWeapon = ModelOf(gun).hold == Hold::Pistol;
}

// Every pistol gets a twin in the left hand, which starts switched off. It has its own muzzle and
// flash, so that both can fire from their own place.
void AddSecondPistol(Weapon& weapon, const Person& person, Gun gun) {
    WeaponManager::TwoHandedWeapon& second = weapon.twoHandedWeapon;
    second.weaponModel = AddGun(*person.leftGrip, gun);
    second.bulletSpawner = second.weaponModel->AddChild("Muzzle", ModelOf(gun).muzzle);
    second.muzzle = AddMuzzleFlash(*second.bulletSpawner, FlashSize(gun));
    second.weaponModel->SetActive(false);
}

Weapon RigWeapon(Gun gun, const Person& person, const Holders& holders, Object& sounds) {
    const GunModel& model = ModelOf(gun);
    const bool launcher = model.hold == Hold::Launcher;
    Object& object = AddGun(*person.rightGrip, gun);
    const Pose leftHand = Human::HandAtGrip(model.leftGrip, -1);

    Weapon weapon{.weaponID = std::string(model.id), .weaponModel = object};
    weapon.ikHolder = holders.aimed;
    weapon.IkHolderWithoutAim = holders.lowered;
    // A child of the gun, so the left hand's place moves along with it.
    weapon.CoverLeftHand = object.AddChild("Support", leftHand.position, leftHand.rotation);
    weapon.bulletSpawner = object.AddChild("Muzzle", model.muzzle);
    weapon.muzzle = AddMuzzleFlash(*weapon.bulletSpawner, FlashSize(gun), !launcher);
    weapon.casingSpawner = object.AddChild("Port", model.ejectionPort);
    // The launcher throws no casing, so its template stays empty.
    if (!launcher) weapon.casingTemplate = BuildCasing;
    SetFigures(weapon, gun);
    if (model.hold == Hold::Pistol) AddSecondPistol(weapon, person, gun);

    // One source for each gun, so changing guns does not replace the clip of a shot that is still
    // sounding.
    auto& shot = sounds.Add<SoundSource>();
    shot.clip = Sounds::Shot(gun);
    shot.volume = kShotVolume;
    weapon.weaponStats.shootSound = shot;
    return weapon;
}

}  // namespace

void RigWeapons(const Person& person, WeaponManager& weapons, HandleShooting& firearm) {
    Object& poses = weapons.object().AddChild("ArmPoses");
    const Ref<Object> right = person.bones[Human::RightUpperArm], left = person.bones[Human::LeftUpperArm];
    // Both hands of a long gun turn about one shoulder, or the left would slip off it.
    const Holders twoHanded{AddArmHolder(poses, "Aimed", right, right),
                            AddArmHolder(poses, "Lowered", right, right)};
    // Each pistol arm turns about its own shoulder. There is no lowered holder, which leaves that
    // reference null for pistols.
    const Holders pistols{AddArmHolder(poses, "Pistols", right, left), nullptr};

    Object& sounds = weapons.object().AddChild("Shots");
    for (int slot = 0; slot < kGunCount; ++slot) {
        const auto gun = static_cast<Gun>(slot);
        weapons.Weapons.push_back(
            RigWeapon(gun, person, ModelOf(gun).hold == Hold::Pistol ? pistols : twoHanded, sounds));
    }

    // Needs the slots filled by the loop above. The visible rocket hangs on the muzzle and so
    // moves with the launcher.
    Object& launcherMuzzle = *weapons.Weapons[static_cast<int>(Gun::RocketLauncher)].bulletSpawner;
    firearm.RPGTemplate = BuildFlyingRocket;
    firearm.RPGModel = launcherMuzzle.AddChild("Rocket").Add<Model>(RocketMesh()).object();
}

}  // namespace bw
