/*
 * Equips a soldier with one weapon at a time by showing its model and goal holder and copying its
 * goals to IKHandler and its effects to AttackBehavior. Init hides the whole stock before the
 * first switch. Both lists share the same records, so a change to a weapon is seen through either.
 */
#include "game/soldiers/aiming/weapon_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/render/particle_emitter.h"
#include "game/common/show.h"
#include "game/soldiers/aiming/ik_handler.h"
#include "game/soldiers/behaviours/attack_behavior.h"

namespace bw::AI {
namespace {

void ShowWeapon(const WeaponReferences& weapon, bool shown) {
    Show(weapon.weaponModel, shown);
    Show(weapon.ikHolder, shown);
}

}  // namespace

void weaponmanager::Init() {
    ikHandler = object().GetUpward<IKHandler>();
    // An unarmed man stops here with no current weapon and no attack behaviour linked.
    if (!HoldWeapon) return;
    ikHandler->weaponHolder = weaponHolder = object().child(0);
    attBehaviour = object().GetUpward<AttackBehavior>();
    availableWeapons.push_back(Weapons.at(weaponIndex));
    CloseAllWeapons();
    // The index still counts into Weapons, while the carried list has one entry. With weapon 2,
    // the switch finds 2 past the end and falls back to place 0, which is that same weapon.
    SwitchWeapon(weaponIndex);
}

void weaponmanager::CloseAllWeapons() {
    for (const Weapon& weapon : Weapons) {
        // The emitters must be gathered before the first switch, because GiveEffects copies this
        // list.
        weapon->muzzle = weapon->weaponModel->GetAllInTree<ParticleEmitter>();
        ShowWeapon(*weapon, false);
    }
}

void weaponmanager::SwitchWeapon(int desiredIndex) {
    weaponIndex = desiredIndex < std::ssize(availableWeapons) ? desiredIndex : 0;
    SwitchWeaponWithTargetWeapon(availableWeapons.at(weaponIndex));
}

void weaponmanager::SwitchWeaponWithTargetWeapon(const Weapon& targetWeapon) {
    // Hiding comes before showing, so choosing the held weapon again leaves it visible.
    if (currentWeapon) ShowWeapon(*currentWeapon, false);
    GiveGoals(*targetWeapon);
    if (attBehaviour) GiveEffects(*targetWeapon);
    ShowWeapon(*targetWeapon, true);
    currentWeapon = targetWeapon;
}

void weaponmanager::GiveGoals(const WeaponReferences& weapon) {
    IKHandler& ik = *ikHandler;
    ik.rightHandIkTarget = weapon.rightHandTarget;
    ik.rightHandIKRotation = weapon.rightHandRotation;
    ik.rightElbowTarget = weapon.rightElbowTarget;
    ik.leftHandIkTarget = weapon.leftHandTarget;
    ik.leftElbowTarget = weapon.leftElbowTarget;
    ik.overrideLookTarget = weapon.lookTarget;
    ik.LHIK_dis_notAiming = weapon.dis_LHIK_notAiming;
    // Dropped at once, since IKHandler would otherwise ease the hand off over several frames.
    if (weapon.dis_LHIK_notAiming) ik.leftHandIKweight = 0;
}

void weaponmanager::GiveEffects(const WeaponReferences& weapon) {
    attBehaviour->modelAnim = weapon.modelAnimator;
    attBehaviour->muzzleFire = weapon.muzzle;
    // The first weapon is chosen before the attack behaviour's own Init.
    if (const Ref<SoundSource> source = attBehaviour->LinkAudioSource())
        source->clip = weapon.weaponStats.shootSound;
}

weaponmanager::Weapon weaponmanager::ReturnWeaponWithID(std::string_view weaponID) const {
    Weapon found;
    for (const Weapon& weapon : Weapons) {
        if (weapon->weaponId == weaponID) found = weapon;
    }
    return found;
}

}  // namespace bw::AI
