#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace bw {

class HandleShooting;
class IK_Handler_Player;
class ParticleEmitter;
class SoundSource;

/// Owns every weapon rigged on the player, and switches between those he carries.
class WeaponManager final : public Component {
public:
    struct WeaponStats {
        int curBullets = 0;
        int maxBullets = 0;
        float fireRate = 0;  ///< Seconds between shots.
        Ref<SoundSource> shootSound;
    };

    /// The second pistol of a pair.
    struct TwoHandedWeapon {
        Ref<Object> weaponModel;  ///< None when the weapon cannot be doubled.
        std::vector<Ref<ParticleEmitter>> muzzle;
        Ref<Object> muzzleLight;
        Ref<Object> bulletSpawner;
    };

    struct WeaponReferenceBase {
        std::string weaponID;  ///< Decides the family, and names the picture on the HUD.
        Ref<Object> weaponModel;
        // Each holder has the right shoulder's pivot as child 0 and the left's as child 1.
        Ref<Object> ikHolder;            ///< The aimed pose.
        Ref<Object> IkHolderWithoutAim;  ///< The lowered pose; pistols may go without.
        Ref<Object> CoverLeftHand;
        std::vector<Ref<ParticleEmitter>> muzzle;
        Ref<Object> muzzleLight;
        Ref<Object> bulletSpawner;
        Ref<Object> casingSpawner;
        Template casingTemplate;
        WeaponStats weaponStats;
        int carryingAmmo = 0;  ///< Outside the magazine.
        int maxAmmo = 0;
        TwoHandedWeapon twoHandedWeapon;
        float Damage = 0;
        bool LightWeightWeapon = false;  ///< Held in one hand.
        bool WeaponLeftHand = false;     ///< The second pistol is out.
        bool NotAutomatic = false;
        bool HeavyMachineGun = false;
        bool AutomaticWeapon = false;

        bool IsPistol() const;
        bool IsTwoHanded() const;
        bool IsScoped() const { return weaponID == "Sniper" || weaponID == "Sniper(K98)"; }
        bool IsLauncher() const { return weaponID == "Bozoka"; }

        /// Draws or puts away the second pistol, if there is one.
        void ShowSecondPistol(bool shown);
        void FillUp();
        /// Such as "7/21".
        std::string AmmunitionText() const;
    };

    static inline Ref<WeaponManager> Instance;

    /// By slot number. The pointers below point into it.
    std::deque<WeaponReferenceBase> Weapons;
    Ref<Object> CanvasWeaponText;
    Ref<Object> CanvasWeaponImage;  ///< One child for each weapon, named by its identifier.

    std::vector<WeaponReferenceBase*> AvailableWeapons;
    WeaponReferenceBase* currentWeapon = nullptr;
    WeaponReferenceBase* newWeapon = nullptr;
    int WeaponIndex = 0;  ///< During set-up a slot; then the place in `AvailableWeapons` of the held weapon.
    int counter = 0;      ///< Where the next and previous buttons count from.

    /// The slot of the weapon at a place of the shop's list, from 1; -1 when there is no such place.
    static int PistolSlot(int choice);
    static int PrimarySlot(int choice);

    void Init();
    /// A place past the carried weapons means the first.
    void SwitchWeapon(int desiredIndex);
    void SwitchWeaponWithTargetWeapon(WeaponReferenceBase& targetWeapon);
    WeaponReferenceBase* ReturnWeaponWithID(std::string_view weaponID) const;
    WeaponReferenceBase* ReturnCurrentWeapon() const { return currentWeapon; }
    void DisableAllWeapons();
    void ActiveWeaponModel();
    void PistolLocomotion();
    void RifleLocomotion();
    /// Takes the held weapon up again, so that the firearm and the HUD learn of a refill.
    void UpdateCanvasBullets();

private:
    void Carry(int slot);
    void PutAway(const WeaponReferenceBase& weapon);
    void BeginChangeAnimation();
    void TakeUpPistol(const WeaponReferenceBase& weapon);
    void TakeUpTwoHanded(const WeaponReferenceBase& weapon);
    void HandToFirearm(const WeaponReferenceBase& weapon);
    void ShowOnHud(const WeaponReferenceBase& weapon);

    Ref<IK_Handler_Player> playerIK;
    Ref<HandleShooting> handleShooting;
    bool FirstTime = true;  ///< The first switch has no animation.
};

}  // namespace bw
