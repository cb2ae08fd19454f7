#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace bw {

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class SoundSource;
class WeaponBehavior;

/// The first-person player's inventory, on the weapon root: which slots he owns, which one is in his
/// hands, and the two ways of throwing a grenade. The root also carries the weapons' three sound sources.
class PlayerWeapons final : public Component {
public:
    static inline Ref<PlayerWeapons> Instance;

    std::vector<Ref<Object>> weaponOrder;   ///< The slots.
    std::vector<Ref<Object>> grenadeOrder;  ///< Those of them that are thrown with the off hand.
    int firstWeapon = 0,
        secondWeapon = 0;  ///< Owned from the start, unless the shop's choice says otherwise.
    int maxWeapons = 10;
    int backupWeapon = 1;  ///< Never dropped and never counted.
    Ref<Object> GernadeButton;
    SoundPtr changesnd;
    Ref<Object> sunLightObj;  ///< Without one, weapons are shaded from the sun of the scene's atmosphere.
    Color shadeColor{0.6f, 0.6f, 0.66f}, waterMuzzleFlashColor{0.5f, 0.75f, 1};
    /// How long an ejected shell moves with the weapon: usually, in dead-zone aiming, in bullet time.
    float shellParentTime = 0.5f, shellDzParentTime = 0.1f, shellBtParentTime = 0.2f;

    Ref<Object> playerObj;
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent, GrenadeWeaponBehaviorComponent;
    std::vector<Ref<WeaponBehavior>> weaponBehaviors;
    int currentWeapon = 0, PreviousWeaponIndex = 0, totalWeapons = 0;
    float switchTime = 0, sprintSwitchTime = 0;
    bool switching = false, sprintSwitching = false;
    bool dropWeapon = false;         ///< One has just been dropped, and the next is wanted.
    bool cameraToggleState = false;  ///< Set it to have the weapon's pose reset.
    float cameraToggleTime = 0;

    int currentGrenade = 0, grenadeWeapon = 0;  ///< The selected kind of grenade, and its slot.
    int prevWepToGrenIndex = 0;
    bool displayingGrenade = false;
    bool pullGrenadeState = false, grenadeThrownState = false, offhandThrowActive = false;
    bool GernadeIsThrowing = false;

    WeaponBehavior& slot(int index) const;
    int slotCount() const { return static_cast<int>(weaponOrder.size()); }

    /// Starts a switch, unless the slot is not to be had now; says which.
    bool Select(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
    Routine SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    void DropWeapon(int weapon);
    void UpdateTotalWeapons();
    void GiveAllWeaponsAndAmmo();
    /// Forgets an off-hand throw at whatever stage it is.
    void EndOffhandThrow() { pullGrenadeState = grenadeThrownState = offhandThrowActive = false; }

    // The grenade button: its handler, and the stages that follow by themselves.
    void GernadeThrow();
    void ThrowGernade();
    void WeaponChangeAfterGernadeThrow();
    void ActiveGernadeButton();
    void DeactiveGrenadeButtonObj() {}

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // player_weapons.cpp
    void LinkRig();
    void ResetPose();
    bool takesInput() const;
    void HandleDropping();
    void HandleSelection();
    void Cycle(int step);
    void HoldSoundWhilePaused();
    void ThrowAway(const WeaponBehavior& weapon) const;

    // player_weapons_switch.cpp
    bool MaySelect(int index, bool isOffhandThrow) const;
    void PutAway(WeaponBehavior& outgoing);
    void AnnounceSwitch(int index, bool isOffhandThrow);
    void TakeOut(int index, bool endOffhandThrow);
    void AnimateSwitch(WeaponBehavior& weapon, const char* trigger) const;

    // player_weapons_grenades.cpp
    void HandleGrenadeKeys();
    void ShowNextGrenade();
    Routine DisplayGrenadeSwitch();

    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<SoundSource> aSource, weaponSound_;
    float grenDisplayTime = 0;
    bool deadDropped = false, audioPaused = false;
    bool RunningDefault = false;  ///< Sprint was on when the grenade button was pressed.
};

}  // namespace bw
