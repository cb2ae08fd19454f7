#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/player/weapons/weapon_manager.h"

namespace bw {

class AnimationController;
class BulletTimeController;
class CharacterAudioManager;
class Label;
class ShakeCamera;
class StateManager;

/// The player's firearm: turns the held trigger into shots, reloads and rockets.
class HandleShooting final : public Component {
public:
    static inline Ref<HandleShooting> Instance;
    /// The trigger has been pulled once on an empty magazine; the next pull reloads.
    static inline bool emptyGun = false;

    LayerMask layerMask;  ///< What shots can hit.
    float normalFov = 60;
    float aimingFov = 40;
    float curFov = 0;
    float shakeRecoil = 0.5f;
    float shakeMovement = 0.3f;
    float shakeMin = 0.1f;
    Ref<Object> camPivot;
    Ref<AnimationController> modelAnim;  ///< Optional.
    Ref<Object> CanvasWeaponText;
    Ref<Object> HeadShootObj;
    Ref<Label> ShootTextObj;  ///< Optional; shows the name of what was hit.
    Ref<Object> HitObj;
    Template RPGTemplate;
    Ref<Object> RPGModel;  ///< The rocket in the launcher.

    // Bullet time.
    Ref<BulletTimeController> bulletTimeController;
    Template bulletTemplate;
    Ref<Object> bulletSpawnTransform;
    float shootingForce = 0;
    int HowManySlowMoos = 3;  ///< In one level.
    int SlowMooRuns = 0;

    // Of the held weapon; every switch copies them in.
    float fireRate = 0;
    int curBullets = 30;
    int magazineBullets = 0;
    int carryingAmmo = 0;
    std::vector<Ref<ParticleEmitter>> muzzle, muzzle2;
    Ref<Object> muzzleLight, muzzleLight2;
    Ref<Object> bulletSpawnPoint2;
    Ref<Object> caseSpawn;
    Ref<SoundSource> GunSound;

    bool FireEnabled = true;
    std::optional<Hit> hit;  ///< Of the last shot.

    void Init();
    void Tick();
    void ReloadButton();
    /// Lowers the weapon.
    void EasyPosition();
    void EasyPositionAfterJump();
    void EasyPistolAfterJump();

    void Fire();
    void ShootRocket();
    void RaycastShoot();
    void ShootingBehaviour(const Hit& shot);
    void RemoveFromDogSigth(const Object& obj);

    void RemoveWatchAddButton();
    void DeactiveMuscleLight();
    void DeactiveMuscleLight2();
    void DISABLEMINIMAP();
    void SniperShootEffect();
    void DisableHeadShoot();
    void GameComplete();

private:
    WeaponManager::WeaponReferenceBase& weapon() const { return *weaponManager->currentWeapon; }

    void Shooting();
    void RestWhileDisabled();
    void ZoomScope();
    void BlendStandingFirePose();
    void RaiseWeapon();
    void WorkTrigger();
    void PullTrigger();
    void PullLauncherTrigger();
    void PullOnEmptyMagazine();
    void RefuseToFireEmptyInCover();
    void ClickEmpty();
    void OfferAmmunition();
    /// Fills the magazine from `rounds`; the rest are carried.
    void BeginReload(int rounds);
    void SpendRound();
    void ShowAmmunition();
    void EjectCasing();
    void SetModelFlag(const char* name, bool value);
    void HandleShake();

    bool TryBulletTime(const Hit& shot);
    void ShootSecondPistol();

    Ref<WeaponManager> weaponManager;
    Ref<CharacterAudioManager> characterAudioManager;
    Ref<StateManager> State;
    Ref<ShakeCamera> shakeCam;
    float timer = 0;  ///< Until the next shot may start.
    bool OnlyOnceEmptyGunClip = true;
    bool Shake = false;
    float targetShake = 0;
    float curShake = 0;
    float targetFov = 0;
};

}  // namespace bw
