#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class AttackBehavior;
class ParticleEmitter;

namespace AI {

class IKHandler;

/// Soldiers never run out of ammunition, and AttackBehavior times their fire.
struct WeaponStats {
    SoundPtr shootSound;
};

/// One of a soldier's weapons.
struct WeaponReferences {
    std::string weaponId;
    Ref<Object> weaponModel;
    Ref<AnimationController> modelAnimator;  ///< Optional.
    Ref<Object> ikHolder;                    ///< Holds the goals below, each of which is optional.
    Ref<Object> rightHandTarget, rightHandRotation, rightElbowTarget;
    Ref<Object> leftHandTarget, leftElbowTarget;
    Ref<Object> lookTarget;
    bool dis_LHIK_notAiming = false;           ///< The left hand has no goal.
    std::vector<Ref<ParticleEmitter>> muzzle;  ///< Found below the model.
    WeaponStats weaponStats;
};

/// A soldier's weapons. It sits below him, on an object whose first child is the weapon holder.
class weaponmanager final : public Component {
public:
    using Weapon = std::shared_ptr<WeaponReferences>;

    std::vector<Weapon> Weapons;
    int weaponIndex = 0;     ///< Into `Weapons` until Init, and into `availableWeapons` after it.
    bool HoldWeapon = true;  ///< Clear for an unarmed man.

    std::vector<Weapon> availableWeapons;
    Weapon currentWeapon;
    Ref<Object> weaponHolder;

    void Init();
    void CloseAllWeapons();
    /// An index past the end chooses the first.
    void SwitchWeapon(int desiredIndex);
    void SwitchWeaponWithTargetWeapon(const Weapon& targetWeapon);
    /// The last of that name, or none.
    Weapon ReturnWeaponWithID(std::string_view weaponID) const;
    Weapon ReturnCurrentWeapon() const { return currentWeapon; }

private:
    void GiveGoals(const WeaponReferences& weapon);
    void GiveEffects(const WeaponReferences& weapon);

    Ref<IKHandler> ikHandler;
    Ref<AttackBehavior> attBehaviour;
};

}  // namespace AI
}  // namespace bw
