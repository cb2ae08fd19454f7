/*
 * Decides whether a pickup is of use to the player, applies its gain and then uses it up. When
 * nothing can be gained, PickUpItem ends in Refuse, which changes neither player nor pickup.
 * Otherwise RemovePickup comes last, because it may destroy the object the code is running on.
 * Food, drink and health act on the FPSPlayer of the user, while ammo and weapons go to the shared
 * PlayerWeapons instance. WeaponSpawn works apart from these and refills its own spot.
 */
#include "game/fpskit/pickups/pickups.h"

#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/player/effects/orvo_object_pool.h"

namespace bw {
namespace {

void PlayAt(const SoundPtr& clip, const Object& at) {
    PlayAudioAtPos::PlayClipAt(clip, at.position(), 0.75f, 1, 1, 1, 500);
}

}  // namespace

void KitPickup::OnStart() {
    const Ref<CameraControl> camera = CameraControl::Main();
    const Ref<Collider> collider = Get<Collider>();
    if (camera && collider)
        Physics::IgnorePair(*collider, *camera->playerObj->Get<FPSRigidBodyWalker>()->capsule);
}

// A pickup with removeOnUse off returns early and stays for the next use. For the others
// FreePooledObjects has to run first, while the object is still there to be passed on.
void KitPickup::RemovePickup() {
    PlayAt(pickupSound, object());
    if (!removeOnUse) return;
    FreePooledObjects(object());
    if (objectPoolIndex != 0) {
        OrvoObjectPool::instance->RecyclePooledObj(objectPoolIndex, object());
    } else {
        Destroy(object());
    }
}

void KitPickup::Refuse() const {
    PlayAt(fullSound, object());
}

void AmmoPickup::PickUpItem(Object& /*user*/) {
    bool used = false;
    for (const Ref<WeaponBehavior>& weapon : PlayerWeapons::Instance->weaponBehaviors) {
        if (weapon->ammo >= weapon->maxAmmo) continue;
        weapon->ammo = weapon->ammo + ammoToAdd > weapon->maxAmmo
                           ? weapon->maxAmmo
                           : std::max(weapon->ammo, weapon->AmmoToRefil);
        used = true;
    }
    used ? RemovePickup() : Refuse();
}

void HealthPickup::PickUpItem(Object& user) {
    FPSPlayer& player = *user.Get<FPSPlayer>();
    if (player.hitPoints >= player.maximumHitPoints) return Refuse();
    player.HealPlayer(healthToAdd);
    RemovePickup();
}

void FoodPickup::PickUpItem(Object& user) {
    FPSPlayer& player = *user.Get<FPSPlayer>();
    // Hunger counts upwards from 0, which means fed, so eating passes a negative amount. Thirst
    // works the same way below.
    if (!player.usePlayerHunger || player.hungerPoints <= 0) return Refuse();
    player.UpdateHunger(-hungerToRemove);
    player.HealPlayer(healthToRestore);
    RemovePickup();
}

void DrinkPickup::PickUpItem(Object& user) {
    FPSPlayer& player = *user.Get<FPSPlayer>();
    if (!player.usePlayerThirst || player.thirstPoints <= 0) return Refuse();
    player.UpdateThirst(-thirstToRemove);
    player.HealPlayer(healthToRestore);
    RemovePickup();
}

void WeaponPickup::PickUpItem(Object& /*user*/) {
    PlayerWeapons& inventory = *PlayerWeapons::Instance;
    WeaponBehavior& weapon = inventory.slot(weaponNumber);
    if (weapon.haveWeapon) {
        // An owned weapon can only gain ammo, so a melee weapon, a full one or a permanent pickup
        // gives nothing here.
        if (weapon.isMelee() || weapon.ammo >= weapon.maxAmmo || !removeOnUse) return Refuse();
        // One magazine is added and the surplus is lost: 50 rounds plus a clip of 30 with a
        // maximum of 60 gives 60.
        weapon.ammo = std::min(weapon.ammo + weapon.bulletsPerClip, weapon.maxAmmo);
    } else {
        // Room is made before Select, since MakeRoom starts its search at the weapon now in hand.
        // Weapons that do not count towards the total skip this.
        if (inventory.totalWeapons >= inventory.maxWeapons && weapon.addsToTotalWeaps)
            MakeRoom(inventory, weapon);
        weapon.haveWeapon = true;
        // A weapon taken from a pickup that stays is marked, so that MakeRoom later clears it from
        // the inventory instead of dropping a copy beside the source.
        weapon.dropWillDupe = !removeOnUse;
        inventory.Select(weaponNumber);
        inventory.UpdateTotalWeapons();
    }
    RemovePickup();
}

// Gives up one weapon at most, trying the one in hand first and then the following slots, wrapping
// at the end: with 10 slots and slot 8 in hand the order is 8, 9, 0, 1 and so on. If no owned
// weapon is droppable, nothing changes and the caller still adds the new one.
void WeaponPickup::MakeRoom(PlayerWeapons& inventory, const WeaponBehavior& wanted) const {
    for (int distance = 0; distance < inventory.slotCount(); ++distance) {
        const int weaponToDrop = (inventory.currentWeapon + distance) % inventory.slotCount();
        WeaponBehavior& spare = inventory.slot(weaponToDrop);
        if (!spare.haveWeapon || !spare.droppable) continue;
        if (removeOnUse && !spare.dropWillDupe && !wanted.dropWillDupe) {
            inventory.DropWeapon(weaponToDrop);
        } else {
            spare.haveWeapon = spare.dropWillDupe = false;
        }
        return;
    }
}

Routine WeaponPickup::DestroyWeapon(float waitTime) {
    co_await Wait(waitTime);
    FreePooledObjects(object());
    Destroy(object());
}

void WeaponSpawn::OnFrame() {
    // The countdown runs only while no instance exists. It starts at 0, so the first one appears
    // on the first frame, and each later one after a full spawnTime.
    if (gunInstance_) return;
    timeLeft_ -= Clock::FrameTime();
    if (timeLeft_ > 0) return;
    gunInstance_ = Spawn(gunTemplate, object().position(), object().rotation());
    timeLeft_ = spawnTime;
}

}  // namespace bw
