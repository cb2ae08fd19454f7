#pragma once

#include "game/fpskit/rig/fps_player.h"

namespace bw {

class PlayerWeapons;
class WeaponBehavior;

/// What the first-person player's pickups share. He walks through them.
class KitPickup : public Usable {
public:
    bool removeOnUse = true;
    SoundPtr pickupSound, fullSound;
    int objectPoolIndex = 0;  ///< Not 0: it goes back to that pool instead of being destroyed.

protected:
    void RemovePickup();
    void Refuse() const;

private:
    void OnStart() override;
};

/// Tops up every weapon.
class AmmoPickup final : public KitPickup {
public:
    int ammoToAdd = 1;

    void PickUpItem(Object& user) override;
    bool takenOnSight() const override { return true; }
};

class HealthPickup final : public KitPickup {
public:
    float healthToAdd = 25;

    void PickUpItem(Object& user) override;
    bool takenOnSight() const override { return true; }
};

class FoodPickup final : public KitPickup {
public:
    float hungerToRemove = 15, healthToRestore = 5;

    void PickUpItem(Object& user) override;
};

class DrinkPickup final : public KitPickup {
public:
    float thirstToRemove = 15, healthToRestore = 5;

    void PickUpItem(Object& user) override;
};

/// Gives the weapon of one slot, or a magazine for it to one who has it.
class WeaponPickup final : public KitPickup {
public:
    int weaponNumber = 0;

    void PickUpItem(Object& user) override;
    Routine DestroyWeapon(float waitTime);

private:
    void MakeRoom(PlayerWeapons& inventory, const WeaponBehavior& wanted) const;
};

/// Keeps one pickup lying where it stands: a new one comes `spawnTime` after the last has gone.
class WeaponSpawn final : public Component {
public:
    Template gunTemplate;
    float spawnTime = 30;

private:
    void OnFrame() override;

    Ref<Object> gunInstance_;
    float timeLeft_ = 0;
};

}  // namespace bw
