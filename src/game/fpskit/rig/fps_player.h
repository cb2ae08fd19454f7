#pragma once

#include <any>
#include <span>

#include "engine/audio/sound.h"
#include "engine/core/color.h"
#include "engine/physics/physics.h"
#include "engine/ui/sprite.h"

namespace bw {

class AIR;
class CameraControl;
class FPSRigidBodyWalker;
class Image;
class InputControl;
class Ironsights;
class LevelLoadFade;
class MainMenu;
class NPCRegistry;
class PainFade;
class PlayerWeapons;
class SmoothMouseLook;
class SoundSource;
class WeaponBehavior;
class WeaponEffects;
class WeaponPivot;
class WorldRecenter;

/// Something that the rig's use ray takes or works. It sits on the struck collider's object or above it.
class Usable : public Component {
public:
    virtual void PickUpItem(Object& /*user*/) {}
    virtual void ActivateObject() {}
    /// True of ammunition and health, which are taken as soon as they are looked at.
    virtual bool takenOnSight() const { return false; }
};

/// The hub of the first-person player: links to the rest of the rig, health, hunger and thirst, the flow
/// of time, the zoom, the crosshair and the use ray.
class FPSPlayer final : public Component {
public:
    static inline Ref<FPSPlayer> Instance;

    // Found when the rig starts.
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WorldRecenter> WorldRecenterComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<MainMenu> MainMenuComponent;
    Ref<Object> NPCMgrObj, mainCamTransform, weaponObj;
    Ref<SoundSource> otherfx, hitmarkfx;
    Ref<Image> crosshairUiImage, hitmarkerUiImage;

    Ref<WeaponBehavior> WeaponBehaviorComponent;  ///< The weapon in hand; set by the inventory.
    Ref<AIR> AIComponent;                         ///< The friendly soldier last looked at.

    // Wired by whoever builds the rig.
    Ref<WeaponPivot> WeaponPivotComponent;
    Ref<Object> weaponCameraObj, canvasObj, painFadeObj, levelLoadFadeObj;
    Ref<Object> healthUiObj, healthUiObjShadow, ammoUiObj, ammoUiObjShadow;
    Ref<Object> hungerUiObj, hungerUiObjShadow, thirstUiObj, thirstUiObjShadow;
    Ref<Object> helpGuiObj, helpGuiObjShadow;
    Ref<Object> waveUiObj, waveUiObjShadow, warmupUiObj, warmupUiObjShadow;
    Ref<Object> crosshairUiObj, hitmarkerUiObj;
    Ref<Object> WeaponPickUpObj;  ///< The group of pick-up buttons.
    Ref<Object> blockParticles;
    SoundPtr painLittle, painBig, painDrown, gasp, catchBreath, die, dieDrown, jumpfx;
    SoundPtr enterBulletTimeFx, exitBulletTimeFx, hitMarker;
    SpritePtr aimingReticle, hitmarkerReticle;

    bool removeTemplateRoot = true;  ///< The rig's parts become top-level objects when it starts.
    bool showHelpText = true;

    float hitPoints = 100;
    float maximumHitPoints = 200;
    bool showHealth = true, showAmmo = true;
    bool showHpUnderZero = true;
    bool invulnerable = false;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    float healthRegenRate = 25;
    float timeLastDamaged = 0;
    Color PainColor = kWhite;  ///< Taken from the pain image when the rig starts.
    float painScreenKickAmt = 0.016f;
    bool blockState = false;  ///< The last hit was blocked.
    float blockAngle = 0;
    float blockParticlesPos = 0.6f;

    bool usePlayerHunger = false;
    float hungerPoints = 0, maxHungerPoints = 100, hungerInterval = 7;
    float starveInterval = 3, starveDmgAmt = -5;
    bool usePlayerThirst = false;
    float thirstPoints = 0, maxThirstPoints = 100, thirstInterval = 7;
    float thirstDmgInterval = 3, thirstDmgAmt = -5;

    bool allowBulletTime = true;  ///< While set, the hub pulls the time scale to 1 or to `bulletTimeSpeed`.
    bool bulletTimeActive = false;
    float bulletTimeSpeed = 0.35f;
    float sloMoMoveSpeed = 2;
    bool pauseHidesCursor = true;  ///< The pause button works only while set.
    bool menuDisplayed = false, paused = false;
    float menuTime = 1, pauseTime = 1;  ///< The time scales to go back to.
    bool restarting = false;

    bool zoomed = false;
    float zoomDelay = 0.4f;  ///< A longer press zooms only while it lasts.
    float zoomStopTime = 0;
    bool dzAiming = false;
    bool crosshairEnabled = true, crosshairVisibleState = true;
    bool raycastCrosshair = false;  ///< The crosshair goes where the weapon points.
    Color reticleColor = kWhite, hitmarkerColor = kWhite;
    Color initialReticleColor = kWhite;
    Vec2 camCrosshairPos{0.5f};  ///< In the viewport.
    float hitTime = -10;

    LayerMask rayMask;
    float reachDistance = 2.1f;
    float usePressTime = 0, useReleaseTime = -8;
    bool pressButtonUpState = false;  ///< This press of the use button is spent.
    Ref<Collider> objToPickup;
    bool pickUpBtnState = true;  ///< Orders may be given; the first order or pickup ends that.
    bool canBackstab = false;

    FPSPlayer();

    void ApplyDamage(float damage, Ref<Object> attacker = nullptr, bool isMeleeAttack = false);
    /// Takes a float, a Ref<Object> and a bool; throws for anything else.
    void ApplyDamageArray(std::span<const std::any> DamageArray);
    void HealPlayer(float healAmt, bool isHungryThirsty = false);
    void UpdateHunger(float hungerAmt);
    void UpdateThirst(float thirstAmt);
    /// Fades to black and loads the scene again.
    void Die();
    void RestartMap();
    /// Shows the hit marker.
    void UpdateHitTime();
    Routine ActivateBulletTime(float duration);
    /// Opens or closes the kit's menu, and stops or resumes time with it.
    void ToggleMenu();

    /// Takes what the use ray rests on; the pick-up button calls it.
    void PickUpSighted();

    // Each shows one picture of the pick-up buttons and hides the other three.
    void QKActive() { ShowPickUpPicture(0, 0); }
    void AKActive() { ShowPickUpPicture(0, 1); }
    void RifleActive() { ShowPickUpPicture(0, 2); }
    void SigActive() { ShowPickUpPicture(0, 3); }
    void QKActiveMac() { ShowPickUpPicture(3, 0); }
    void AKActiveMac() { ShowPickUpPicture(3, 1); }
    void RifleActiveMac() { ShowPickUpPicture(3, 2); }
    void SigActiveMac() { ShowPickUpPicture(3, 3); }

    // Controls may be bound to these; they do nothing.
    void PickupWeaponButton() {}
    void DisableText() {}
    void RunOrWalk() {}
    void UpdateReticle(bool /*reticleType*/) {}

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    // fps_player.cpp
    void LinkRig();
    void SetUpHud();
    void UpdatePause();
    void UpdateBulletTime();
    void ShowHitPoints() const;
    void FadeOutAndReload();

    // fps_player_health.cpp
    void UpdateNeeds();
    void Waste(float hitPointChange, float& lastTime);
    bool Blocks(const Object& attacker, bool isMeleeAttack);
    void ShowBlock();
    void CryOut(float damage, bool blocked);
    void KickCamera(float damage, bool blocked);
    void FlashPain(Color color);

    // fps_player_aim.cpp
    void UpdateZoom();
    void UpdateHitmarker();
    void UpdateCrosshairVisibility();
    float CrosshairAlpha() const;
    void PlaceCrosshair();

    // fps_player_use.cpp
    void UpdateUseButton();
    bool handsBusy() const;
    Ray UseRay() const;
    void CastUseRay();
    void TakeOnSight(Object& item);
    void CastOrderRay();
    void ShowPickUpPicture(int button, int picture);

    Ref<PainFade> painFadeComponent;
    Ref<LevelLoadFade> levelLoadFadeRef;
    float lastHungerTime = 0, lastStarveTime = 0, lastThirstTime = 0, lastThirstDmgTime = 0;
    float gotHitTimer = -1;  ///< No cry of pain before this time.
    bool bullettimefxstate = false;
    float initialFixedTime = 0;
    float zoomStart = -2;
    bool zoomStartState = false, zoomBtnState = true;
    bool hitMarkerState = false;
    std::optional<Hit> hit;  ///< Of the last use ray.
    bool useState = false;
    float moveCommandedTime = 0;
};

}  // namespace bw
