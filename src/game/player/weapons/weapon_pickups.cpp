/*
 * Turns a touched weapon or a collected crate into changes of the list of weapons the player
 * carries. Both paths go through the shared WeaponManager: one appends a pointer to a slot and
 * switches, the other refills the listed weapons in place and then has the manager take the held
 * one up again.
 */
#include "game/player/weapons/weapon_pickups.h"

#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/minimap_items.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/hud/button_controller.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {
namespace {

constexpr int kRocketsInACrate = 3;

}  // namespace

void EquibWeapon::OnTriggerEnter(Collider& other) {
    // The layer is tested first, so a touch by anything else leaves taken_ clear. A second
    // collider of the player's side finds it set and cannot add the weapon twice.
    if (other.object().layer() != Layer::PlayerSide || std::exchange(taken_, true)) return;
    SoundEffectsHelper::Instance->AmmoPickupSoundEffect();
    WeaponManager& weapons = *WeaponManager::Instance;
    weapons.AvailableWeapons.push_back(&weapons.Weapons.at(WeaponIndex));
    weapons.SwitchWeapon(WeaponIndex);
    ButtonController::NextWeapon = true;
    RemoveMinimapItems(object(), MinimapItems::RadarElseMap);
    Destroy(object());
}

void AmmoItem::AmmoPickup() {
    for (WeaponManager::WeaponReferenceBase* weapon : WeaponManager::Instance->AvailableWeapons) {
        if (weapon->IsLauncher()) {
            // A launcher gets one loaded rocket whatever it held, and its reserve grows by three,
            // so 2 carried become 5.
            weapon->weaponStats.curBullets = 1;
            weapon->carryingAmmo += kRocketsInACrate;
        } else {
            weapon->FillUp();
        }
    }
    WeaponManager::Instance->UpdateCanvasBullets();
}

}  // namespace bw
