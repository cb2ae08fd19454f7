/*
 * Builds the player's loadout and carries out weapon switches. Init reads the chosen pistol and
 * primary, and Carry adds each to AvailableWeapons. SwitchWeapon turns a position in that list
 * into a weapon, and SwitchWeaponWithTargetWeapon puts the old one away, sets pose and IK, copies
 * the new one's values into HandleShooting and updates the HUD. WeaponIndex holds a slot of
 * Weapons while Init is carrying, and a position in AvailableWeapons after a switch.
 */
#include "game/player/weapons/weapon_manager.h"

#include <array>

#include "engine/ui/label.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/player/animation/animation_control.h"
#include "game/player/animation/ik_handler_player.h"
#include "game/player/hud/button_controller.h"
#include "game/player/input_handler.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/handle_shooting.h"

namespace bw {
namespace {

// Names must equal `weaponID` exactly; a weapon in neither list is taken up without a change of
// locomotion or IK. The length of this list also limits the choices that PistolSlot accepts.
constexpr std::array kPistols{"Colt", "Walther", "Mauser", "Makarov", "Luger"};
constexpr std::array kTwoHanded{"Thomson", "BSMG", "STG44", "Sniper", "Sniper(K98)", "Bozoka", "M1Grand",
                                "M4Rifle", "M4",   "MG42",  "Bar",    "Fg42",        "Mp40"};
constexpr std::array kPrimarySlots{11, 12, 13, 6, 17, 7, 8, 15, 9, 16, 10, 14};
constexpr float kSlowDrawSeconds = 0.5f;

bool InCover() {
    return StateManager::Instance && StateManager::Instance->inCover;
}

}  // namespace

bool WeaponManager::WeaponReferenceBase::IsPistol() const {
    return std::ranges::count(kPistols, weaponID) > 0;
}

bool WeaponManager::WeaponReferenceBase::IsTwoHanded() const {
    return std::ranges::count(kTwoHanded, weaponID) > 0;
}

// Without a second model WeaponLeftHand stays as it is. That flag is what lets RaycastShoot fire
// the second pistol.
void WeaponManager::WeaponReferenceBase::ShowSecondPistol(bool shown) {
    if (!twoHandedWeapon.weaponModel) return;
    twoHandedWeapon.weaponModel->SetActive(shown);
    WeaponLeftHand = shown;
}

void WeaponManager::WeaponReferenceBase::FillUp() {
    weaponStats.curBullets = weaponStats.maxBullets;
    carryingAmmo = maxAmmo;
}

std::string WeaponManager::WeaponReferenceBase::AmmunitionText() const {
    return Concat(weaponStats.curBullets, "/", carryingAmmo);
}

// Choices count from 1: 1 gives slot 0 and 5 gives slot 4, while 0 or 6 gives -1, which Carry
// takes as no slot.
int WeaponManager::PistolSlot(int choice) {
    return choice >= 1 && choice <= std::ssize(kPistols) ? choice - 1 : -1;
}

// Goes through the table because the slots are not in the order of the choices: 1 gives 11, 4
// gives 6, and 13 gives -1.
int WeaponManager::PrimarySlot(int choice) {
    return choice >= 1 && choice <= std::ssize(kPrimarySlots) ? kPrimarySlots[choice - 1] : -1;
}

void WeaponManager::Init() {
    Instance = this;
    playerIK = Get<IK_Handler_Player>();
    // Leaves `handleShooting` unset and nothing carried, so no switch may follow in that case.
    if (!playerIK->ActiveIK) return;
    handleShooting = Get<HandleShooting>();

    // The pistol goes in first and so holds position 0, which the tutorial and the fallback in
    // SwitchWeapon rely on.
    Carry(PistolSlot(Preferences::ReadInt(Pref::SWeaponSelectedIndex)));
    Carry(PrimarySlot(Preferences::ReadInt(Pref::WeaponSelectedIndex)));
    DisableAllWeapons();
    if (SelectedLevel() == kTutorialLevel) return SwitchWeapon(0);

    // A primary's slot number falls back to the pistol, and the first input tick goes on from there.
    SwitchWeapon(WeaponIndex);
    ButtonController::NextWeapon = true;
}

/// Without a slot, the one before is carried again.
void WeaponManager::Carry(int slot) {
    if (slot >= 0) WeaponIndex = slot;
    // Stores a pointer into Weapons, so its elements must keep their addresses from here on.
    AvailableWeapons.push_back(&Weapons.at(WeaponIndex));
}

void WeaponManager::SwitchWeapon(int desiredIndex) {
    PlayerAnimation().Set("WeaponChangeInCover", InCover());
    playerIK->inCovreLeftHand = 0;
    BeginChangeAnimation();
    // Wraps past the end: with two weapons carried, position 2 becomes 0, and so does a slot
    // number such as 11 passed by Init.
    if (desiredIndex >= std::ssize(AvailableWeapons)) desiredIndex = 0;
    // The ID comes from the same list, so the lookup cannot fail. If two entries share an ID, the
    // first is found.
    SwitchWeaponWithTargetWeapon(*ReturnWeaponWithID(AvailableWeapons.at(desiredIndex)->weaponID));
    WeaponIndex = desiredIndex;
}

void WeaponManager::SwitchWeaponWithTargetWeapon(WeaponReferenceBase& targetWeapon) {
    // Another weapon has no scope button, so a scope left open could never be closed.
    if (currentWeapon && !targetWeapon.IsScoped()) InputHandler::Instance->AbandonScope();
    // Must precede the steps that show things, since the target may be the weapon already held,
    // and hiding it later would leave it unseen.
    if (currentWeapon) PutAway(*currentWeapon);
    // Drops a delayed draw from an earlier switch; it would otherwise reveal the new model before
    // its own delay was over.
    Cancel(&WeaponManager::ActiveWeaponModel);
    newWeapon = &targetWeapon;

    if (targetWeapon.IsPistol()) TakeUpPistol(targetWeapon);
    if (targetWeapon.IsTwoHanded()) TakeUpTwoHanded(targetWeapon);
    ButtonController::Instance->SniperZoomButton->SetActive(targetWeapon.IsScoped());
    Show(targetWeapon.ikHolder, true);
    HandToFirearm(targetWeapon);

    if (!StateManager::Instance || InCover()) {
        Schedule(&WeaponManager::ActiveWeaponModel, kSlowDrawSeconds);
    } else {
        ActiveWeaponModel();
    }
    currentWeapon = &targetWeapon;
    ShowOnHud(targetWeapon);
}

// Hides the second pistol without touching WeaponLeftHand, so TakeUpPistol can bring the pair back
// later.
void WeaponManager::PutAway(const WeaponReferenceBase& weapon) {
    if (weapon.weaponModel)
        Show({weapon.weaponModel, weapon.ikHolder, weapon.twoHandedWeapon.weaponModel}, false);
}

void WeaponManager::BeginChangeAnimation() {
    playerIK->ZeroIKValues();
    PlayerAnimation().SetWeight(PlayerLayer::Action, 1);
    PlayerAnimation().Set("ChangeWeapon", true);
}

void WeaponManager::TakeUpPistol(const WeaponReferenceBase& weapon) {
    // The exchange clears the flag as it reads it, so only the first weapon taken up, of either
    // kind, skips this block.
    if (!std::exchange(FirstTime, false)) {
        BeginChangeAnimation();
        if (!StateManager::Instance->layingdown) {
            PlayerAnimation().Play("Empty");
            PlayerAnimation().Play("ChangeWeapon");
        }
    }
    PistolLocomotion();
    ButtonController::Instance->TwoGunButtonObj->SetActive(true);
    // Both are needed: a second model and the flag saying that it is in use. A single pistol turns
    // the two-handed IK off.
    const bool doubled = weapon.twoHandedWeapon.weaponModel && weapon.WeaponLeftHand;
    if (doubled) weapon.twoHandedWeapon.weaponModel->SetActive(true);
    IK_Handler_Player::TwoHandedWeapon = doubled;
    IK_Handler_Player::TargetWieghtInverse = false;
}

void WeaponManager::TakeUpTwoHanded(const WeaponReferenceBase& weapon) {
    if (!std::exchange(FirstTime, false)) BeginChangeAnimation();
    RifleLocomotion();
    ButtonController::Instance->TwoGunButtonObj->SetActive(false);
    IK_Handler_Player::TwoHandedWeapon = true;
    IK_Handler_Player::TargetWieghtInverse = true;
    playerIK->UsePivotsOf(*weapon.IkHolderWithoutAim);
}

// The firearm gets copies, so its rounds and the record's can drift apart. The record must be
// brought up to date before a switch, or the old counts return with it.
void WeaponManager::HandToFirearm(const WeaponReferenceBase& weapon) {
    HandleShooting& firearm = *handleShooting;
    firearm.fireRate = weapon.weaponStats.fireRate;
    firearm.curBullets = weapon.weaponStats.curBullets;
    firearm.magazineBullets = weapon.weaponStats.maxBullets;
    firearm.caseSpawn = weapon.casingSpawner;
    firearm.muzzle = weapon.muzzle;
    Show(weapon.muzzleLight, false);
    firearm.muzzleLight = weapon.muzzleLight;
    firearm.GunSound = weapon.weaponStats.shootSound;
    firearm.carryingAmmo = weapon.carryingAmmo;

    const TwoHandedWeapon& second = weapon.twoHandedWeapon;
    // The firearm then keeps the second barrel of an earlier weapon; RaycastShoot does not use it
    // while WeaponLeftHand is false.
    if (!second.weaponModel) return;
    firearm.bulletSpawnPoint2 = second.bulletSpawner;
    firearm.muzzle2 = second.muzzle;
    firearm.muzzleLight2 = second.muzzleLight;
}

void WeaponManager::ShowOnHud(const WeaponReferenceBase& weapon) {
    CanvasWeaponText->Get<Label>()->SetText(weapon.AmmunitionText());
    // Pictures are matched by object name, so each must be named after its weapon's ID.
    for (Object* picture : CanvasWeaponImage->children())
        picture->SetActive(picture->name() == weapon.weaponID);
}

// Searches only the carried weapons and gives null for any other.
WeaponManager::WeaponReferenceBase* WeaponManager::ReturnWeaponWithID(std::string_view weaponID) const {
    const auto found = std::ranges::find(AvailableWeapons, weaponID, &WeaponReferenceBase::weaponID);
    return found == AvailableWeapons.end() ? nullptr : *found;
}

void WeaponManager::DisableAllWeapons() {
    for (const WeaponReferenceBase& weapon : Weapons) weapon.weaponModel->SetActive(false);
}

// May run half a second after the switch, so it reads `newWeapon`, which has to be set before the
// call is scheduled.
void WeaponManager::ActiveWeaponModel() {
    newWeapon->weaponModel->SetActive(true);
}

// The two locomotion flags exclude each other; the old one is cleared before the new one is set.
void WeaponManager::PistolLocomotion() {
    PlayerAnimation().Set("RifleLocomotion", false);
    PlayerAnimation().Set("PistolLocomotion", true);
}

void WeaponManager::RifleLocomotion() {
    PlayerAnimation().Set("PistolLocomotion", false);
    PlayerAnimation().Set("RifleLocomotion", true);
}

// Refreshes by taking up the current weapon again, which copies the record's counts to the firearm
// and the HUD but also repeats the change animation. WeaponIndex must already be a position in
// AvailableWeapons, as SwitchWeapon leaves it.
void WeaponManager::UpdateCanvasBullets() {
    SwitchWeaponWithTargetWeapon(*AvailableWeapons.at(WeaponIndex));
}

}  // namespace bw
