/*
 * Carries one shot from ray to consequences. RaycastShoot casts through the scope's camera while
 * aiming, otherwise along the view camera, and keeps the result in `hit`. An unscoped hit may be
 * taken over by TryBulletTime; other hits go to ShootingBehaviour, which applies the hit rules and
 * then the impact effects. Noise and the second pistol follow the main shot, whatever became of
 * it.
 */
#include "engine/addons/overlays/overlays.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/common/selected_level.h"
#include "game/common/show.h"
#include "game/level/game_over_and_complete_handler.h"
#include "game/level/temp_game_manager.h"
#include "game/player/bullet_time/bullet_slow_moo.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/camera/free_camera_look.h"
#include "game/player/effects/weapon_effects.h"
#include "game/player/input_handler.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/handle_shooting.h"
#include "game/player/weapons/hit_rules.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

const Vec2 kViewCenter{0.5f, 0.5f};
constexpr float kShockwaveSeconds = 0.5f;
constexpr float kScopeBlinkDelay = 0.6f;
constexpr float kScopeBlinkSeconds = 0.6f;
constexpr float kBulletTimeFromDistance = 10;
constexpr float kBlindFarPlane = 0.2f;

// The light-weight flag is tested first and outranks the automatic one. A light weapon with its
// left-hand twin shown gives 2, an automatic that is not a heavy machine gun gives 4, and a weapon
// with neither flag gives 3.
int BulletModelOf(const WeaponManager::WeaponReferenceBase& weapon) {
    if (weapon.LightWeightWeapon) return weapon.WeaponLeftHand ? 2 : 1;
    if (weapon.AutomaticWeapon) return weapon.HeavyMachineGun ? 5 : 4;
    return 3;
}

}  // namespace

void HandleShooting::RaycastShoot() {
    if (InputHandler::Aim) {
        Overlays::Shockwave(kViewCenter, kShockwaveSeconds);
        // Cancelling first keeps a single blink pending: a second scoped shot within 0.6 seconds
        // restarts the wait.
        Cancel(&HandleShooting::SniperShootEffect);
        Schedule(&HandleShooting::SniperShootEffect, kScopeBlinkDelay);
        const Camera& scope = *Get<InputHandler>()->sniperValues.SniperCameraObj->Get<Camera>();
        hit = Physics::CastRay(scope.ViewportRay(kViewCenter), kInfinity, layerMask);
        if (hit) ShootingBehaviour(*hit);
    } else {
        const Object& view = *FreeCameraLook::Instance->CamObj;
        hit = Physics::CastRay({view.position(), view.forward()}, kInfinity, layerMask);
        if (hit && !TryBulletTime(*hit)) ShootingBehaviour(*hit);
    }
    // Runs even when the ray met nothing, so a miss is still heard.
    MakeNoise(object().position(), LevelAlarmRange(), Get<CharacterStats>(), object());
    // The second pistol needs a round besides the first one's: with `curBullets` at 2 it fires, at
    // 1 it does not.
    if (weapon().WeaponLeftHand && curBullets > 1) ShootSecondPistol();
}

void HandleShooting::ShootingBehaviour(const Hit& shot) {
    if (ShootTextObj) ShootTextObj->SetText(shot.object->name());
    ApplyHitRules(*this, shot, weapon().Damage);
    WeaponEffects::Instance->ImpactEffects(*shot.collider, shot.point, false, false, shot.normal);
}

// Returning true means that the flying bullet has taken over the hit, and the caller must not
// apply the hit rules as well. With a limit of 3, runs 0, 1 and 2 may start and the next is
// refused; a hit exactly 10 units from the muzzle still qualifies.
bool HandleShooting::TryBulletTime(const Hit& shot) {
    const Ref<EnemyAI> brain = shot.object->Get<EnemyAI>();
    if (!brain || !brain->SlowMooBulletKill || SlowMooRuns >= HowManySlowMoos || !bulletTimeController)
        return false;
    if (Distance(bulletSpawnTransform->position(), shot.point) < kBulletTimeFromDistance) return false;

    ++SlowMooRuns;
    // These changes to the camera, canvases and body outlast this call.
    Camera& playCamera = *TempGameManager::Instance->CamObj->Get<Camera>();
    playCamera.SetEnabled(false);
    playCamera.farPlane = kBlindFarPlane;
    TempGameManager::Instance->DisableCanvases();
    Get<RigidBody>()->SetKinematic(true);

    Object& made = Spawn(bulletTemplate, bulletSpawnTransform->position(), bulletSpawnTransform->rotation());
    BulletSlowMoo& bullet = *made.Get<BulletSlowMoo>();
    bullet.ActiveBullet(BulletModelOf(weapon()));
    bullet.Launch(shootingForce, *shot.object, shot.point);
    bulletTimeController->StartSequence(bullet, shot.point);
    return true;
}

// Aims from the second barrel and not from the camera, so it can strike something other than the
// first shot did. The result stays local, and `hit` keeps describing the first.
void HandleShooting::ShootSecondPistol() {
    const Ray barrel{bulletSpawnPoint2->position(), bulletSpawnPoint2->forward()};
    if (const auto second = Physics::CastRay(barrel, kInfinity, layerMask)) ApplySecondPistolRule(*second);
}

void HandleShooting::RemoveFromDogSigth(const Object& obj) {
    EnemyKillBookkeeping::ForgetStep(*obj.Get<CharacterStats>());
}

void HandleShooting::SniperShootEffect() {
    Overlays::FadeInAndOut(kBlack, kScopeBlinkSeconds);
}

void HandleShooting::DisableHeadShoot() {
    Show(HeadShootObj, false);
}

void HandleShooting::GameComplete() {
    GameOverAndCompleteHandler::Instance->GameCompleteFunc();
}

}  // namespace bw
