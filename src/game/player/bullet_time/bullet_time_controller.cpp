/*
 * Runs one bullet sequence from the shot to the return of play. StartSequence notes the bullet and
 * its target and sends a dolly along a track attached to the bullet; OnFrame watches the distance
 * and cuts to the victim; DestroySlowMoo starts the wait after which RestorePlay hands everything
 * back. The flags hold the state: running_ lasts from start to restore, isLastCameraActive from
 * the cut to the next start, and finishing_ through the wait. Both shots use the same
 * trackInstance and dollyInstance, so the first pair has to go before the second is copied.
 */
#include "game/player/bullet_time/bullet_time_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/core/rng.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/common/show.h"
#include "game/level/temp_game_manager.h"
#include "game/player/bullet_time/bullet_slow_moo.h"
#include "game/player/bullet_time/camera_cart_controller.h"
#include "game/player/bullet_time/lensway_path_controller.h"
#include "game/player/bullet_time/time_scale_controller.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/player_control.h"
#include "game/player/takedowns/melee_attack.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kPlayFarPlane = 120;
constexpr float kVictimTrackHeight = 1;

void ShowPlayCamera() {
    Camera& camera = *TempGameManager::Instance->CamObj->Get<Camera>();
    camera.SetEnabled(true);
    camera.farPlane = kPlayFarPlane;
}

}  // namespace

void BulletTimeController::OnCreate() {
    Instance = this;
    timeScaleController = Get<TimeScaleController>();
}

/// The time scale outlives the scene.
void BulletTimeController::OnDestroyed() {
    // Undoes only the scale that SlowDownTime sets. Any other value, such as the 0 of a pause, was
    // set elsewhere and stays.
    if (running_ && Clock::Scale() == timeScaleController->slowTimeScale) timeScaleController->SpeedUpTime();
}

void BulletTimeController::ShowMusic(bool shown) const {
    Show({MusicObj, MusicObj2, MusicObj3}, shown);
}

void BulletTimeController::StartSequence(BulletSlowMoo& bullet, Vec3 target) {
    EnemiesManager::EnemyCanShoot = false;
    if (MeleeAttack::Instance) Show(MeleeAttack::Instance->MeleeAttackButton, false);
    BulletStartingAndFlyingSound->object().SetActive(true);
    BulletStartingAndFlyingSound->Play();
    running_ = true;
    isLastCameraActive = false;
    // ChooseTrack and FollowBullet read these two, so they are set before either is called.
    activeBullet = bullet;
    targetPosition = target;

    const float distance = Distance(bullet.object().position(), target);
    std::vector<const TargetTrackingSetup*> inRange;
    for (const BulletTrackingSetup& setup : bulletTackingSetup) {
        // Ranges may overlap, and then chance decides: at 15 metres, 5 to 20 and 10 to 40 both
        // qualify.
        if (setup.minDistance < distance && distance < setup.maxDistance) inRange.push_back(&setup);
    }
    const TargetTrackingSetup* chosen = ChooseTrack(inRange, bullet.object(), bullet.object().rotation());
    // Without a usable track the play camera comes back at once, but the sequence runs on and
    // still ends through OnFrame.
    chosen ? FollowBullet(*chosen) : ShowPlayCamera();
}

const BulletTimeController::TargetTrackingSetup* BulletTimeController::ChooseTrack(
    std::vector<const TargetTrackingSetup*> clearTracks, const Object& place, Quat orientation) const {
    const float distance = Distance(place.position(), targetPosition);
    // The list was passed by value, so striking out blocked tracks leaves the caller's alone. Its
    // pointers lead into the setup vectors, which must not change while one is in use.
    std::erase_if(clearTracks, [&](const TargetTrackingSetup* setup) {
        return !setup->avaliableTrack->CheckIfPathISClear(place, distance, orientation);
    });
    return clearTracks.empty() ? nullptr : Random().Pick(clearTracks);
}

void BulletTimeController::CopyLensway(const TargetTrackingSetup& setup) {
    // Only copies are moved and destroyed, which keeps the setup usable for the next shot.
    trackInstance = setup.avaliableTrack->path->Copy();
    dollyInstance = Spawn(setup.avaliableDolly).Get<CameraCartController>();
    cameraBrain->object().SetActive(true);
}

void BulletTimeController::DestroyLenswaySetup() {
    if (trackInstance) Destroy(trackInstance->object());
    if (dollyInstance) Destroy(dollyInstance->object());
    trackInstance = nullptr;
    dollyInstance = nullptr;
}

/// The dolly covers its whole track in the time that the bullet needs.
void BulletTimeController::FollowBullet(const TargetTrackingSetup& setup) {
    Object& bullet = activeBullet->object();
    CopyLensway(setup);
    trackInstance->object().AttachTo(bullet);
    trackInstance->object().SetLocalPose(setup.avaliableTrack->object().pose());
    // A bullet at 50 metres a second needs 2 seconds for 100 metres, so a track 30 metres long
    // gives 50 * 30 / 100 = 15. A result of 0 would make InitDolly keep the cart's own speed.
    const float speed = activeBullet->GetBulletSpeed() * trackInstance->length() /
                        Distance(bullet.position(), targetPosition);
    dollyInstance->InitDolly(*trackInstance, bullet, speed);
}

void BulletTimeController::OnFrame() {
    if (!running_ || isLastCameraActive) return;
    // A bullet that is gone before the cut ends the sequence without one.
    if (!activeBullet) return DestroySlowMoo();
    if (Distance(activeBullet->object().position(), targetPosition) < distanceToChangeCamera) CutToVictim();
}

/// With no track round the victim, the camera stays where the bullet's dolly left it.
void BulletTimeController::CutToVictim() {
    BulletStartingAndFlyingSound->object().SetActive(false);
    BulletHitSound->Play();
    isLastCameraActive = true;
    // Must come before FilmVictim, whose CopyLensway overwrites both references and would leave
    // the flight's copies in the scene.
    DestroyLenswaySetup();
    const Ref<Object> hitTransform = activeBullet->GetHitEnemyTransform();
    HitAnEnemy = hitTransform && hitTransform->Get<EnemyAI>() && FilmVictim(*hitTransform);
    DestroySlowMoo();
}

bool BulletTimeController::FilmVictim(Object& victim) {
    // Only the bullet's yaw is kept, so the track lies level however steep the shot was.
    const Quat heading = FromEuler(0, activeBullet->object().euler().y, 0);
    std::vector<const TargetTrackingSetup*> candidates;
    for (const TargetTrackingSetup& setup : enemyTrackingSetup) candidates.push_back(&setup);
    const TargetTrackingSetup* chosen = ChooseTrack(candidates, victim, heading);
    if (!chosen) return false;

    SecondLensway_Pos->Place(victim.position() + kUp * kVictimTrackHeight, victim.rotation());
    CopyLensway(*chosen);
    // The heading is the one that the clearance test used, not the victim's own rotation.
    trackInstance->object().Place(SecondLensway_Pos->position(), heading);
    if (victim.childCount() > 0) dollyInstance->InitDolly(*trackInstance, victim.child(0), 0);
    // Time slows only here, so a cut that films nobody leaves the scale as it was.
    timeScaleController->SlowDownTime();
    return true;
}

void BulletTimeController::DestroySlowMoo() {
    // The exchange sets the flag and returns its old value, so a second call during the wait
    // starts no second routine.
    if (running_ && !std::exchange(finishing_, true)) StartRoutine(&BulletTimeController::Finish);
}

Routine BulletTimeController::Finish() {
    const Ref<EnemiesManager> soldiers = EnemiesManager::Instance;
    // The soldiers can move from the start of the wait, but may not fire until RestorePlay sets
    // EnemyCanShoot.
    if (soldiers && soldiers->EnemyFreezesOrNot) soldiers->UnFreezeEnemies();
    // Ending in a pause would set time running behind the menu.
    for (float waited = 0; waited < finishingCameraDuration || Clock::Scale() == 0;) {
        co_await NextFrame();
        // Real time keeps slow motion from stretching the wait, and frames at scale 0 add nothing
        // to it.
        if (Clock::Scale() != 0) waited += Clock::RealFrameTime();
    }
    RestorePlay();
}

void BulletTimeController::RestorePlay() {
    running_ = finishing_ = false;
    EnemiesManager::EnemyCanShoot = true;
    cameraBrain->object().SetActive(false);
    BulletStartingAndFlyingSound->object().SetActive(false);
    // The player's own slow motion ends with it, or his gauge and his animation would not know.
    if (ButtonController::Instance->TimeSlow) ButtonController::Instance->StealthSlowTimeEnd();
    // Follows the call above so that the scale ends at 1 whatever that leaves.
    timeScaleController->SpeedUpTime();
    // The flight's copies are still here if no cut took place.
    DestroyLenswaySetup();
    if (activeBullet) Destroy(activeBullet->object());
    activeBullet = nullptr;
    // FollowTarget ignores a kinematic body, so a rig that follows this one would stay put without
    // this.
    PlayerControl::Instance->rigidBody->SetKinematic(false);
    ShowPlayCamera();
    TempGameManager::Instance->EnableCanvases_ForSlowMooDogAttack();
    ShowMusic(true);
}

}  // namespace bw
