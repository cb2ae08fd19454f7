/*
 * Runs a camera through a cycle of sweeping, locking on, warning and alarm. FieldOfView looks for
 * the player at intervals and steers the camera through `rotation`, which OnFrame reads to choose
 * between sweeping and tracking. While it tracks, one-shot flags start the warning and then the
 * alarm, and scheduled calls lead from one stage to the next. Each sweeping frame rewinds those
 * flags, so a new sighting begins with the warning again. Both components must sit on the same
 * object, together with the warning's sound source.
 */
#include "game/soldiers/sentries/survalance_camera.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/common/minimap_items.h"
#include "game/level/objectives/objective_counters.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/movement/player_control.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/spawners/instantiate_enemies.h"

namespace bw {
namespace {

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr float kSweepRate = 0.1f;
constexpr float kTrackingRate = 2;
constexpr float kTrackingReach = 100;
constexpr float kSpawnerRange = 35;
constexpr float kAlarmRange = 150;
constexpr float kAlarmSeconds = 7;
constexpr float kGlanceSeconds = 0.7f;

}  // namespace

void SurvalanceCamera::OnStart() {
    currentTarget = to;
    rend = LightObj->Get<Drawable>();
}

void SurvalanceCamera::OnFrame() {
    if (rotation) {
        ResetAlarm();
        return Sweep();
    }
    WatchPlayer();
    if (AlarmEnable) return Alert();
    // Passes once for each lock-on. With a clip of 2 s the alarm starts about 2 s after the lock,
    // and DeactiveAlarm runs at about 9 s.
    if (!std::exchange(OnlyOnce, false)) return;
    SoundSource& warning = *Get<SoundSource>();
    warning.SetEnabled(true);
    warning.Play();
    Schedule(&SurvalanceCamera::EnableAlarm, warning.clip->length());
}

void SurvalanceCamera::ResetAlarm() {
    // A cleared flag means that the warning has begun and EnableAlarm may be pending; left to run,
    // it could cut a later warning short. The test must come before the flag is set again.
    if (!OnlyOnce) Cancel(&SurvalanceCamera::EnableAlarm);
    AlarmTimeCompleted = AlarmEnable = false;
    OnlyOnce = OnlyOnce2 = true;
    Get<SoundSource>()->SetEnabled(false);
    ShowLamp(false);
}

void SurvalanceCamera::ShowLamp(bool alarmed) {
    AlarmSound->object().SetActive(alarmed);
    rend->material.color = alarmed ? kRed : kGreen;
    GreenLight->SetActive(!alarmed);
    RedLight->SetActive(alarmed);
}

void SurvalanceCamera::Sweep() {
    object().SetRotation(
        Lerp(object().rotation(), currentTarget->rotation(), Clock::FrameTime() * kSweepRate));
    // The sine of half the yaw; a rotation and its negative are the same, and must read the same.
    const float side = object().rotation().y * Sign(object().rotation().w);
    // The easing slows as it nears its goal, so a band decides when to turn round. A yaw of 50
    // degrees gives sin 25 = 0.42 and selects `to`; -50 selects `from`. Between the bands the goal
    // stays as it is.
    if (side >= 0.4f && side <= 0.5f) currentTarget = to;
    if (side >= -0.5f && side <= -0.4f) currentTarget = from;
}

void SurvalanceCamera::WatchPlayer() {
    if (!PlayerControl::Instance) return;
    const Vec3 toPlayer = PlayerControl::Instance->object().position() - object().position();
    const auto hit = Physics::CastRay({object().position(), toPlayer}, kTrackingReach);
    // Anything in between stops the ray, and the camera then holds its present rotation while it
    // stays locked.
    if (!hit || !hit->object->Get<PlayerControl>()) return;
    object().SetRotation(Slerp(object().rotation(), LookAlong(toPlayer), Clock::FrameTime() * kTrackingRate));
}

void SurvalanceCamera::Alert() {
    if (!std::exchange(OnlyOnce2, false)) return;
    // Comes before Play, since it also switches on the siren's object.
    ShowLamp(true);
    AlarmSound->Play();
    for (const Ref<Collider>& collider :
         Physics::InSphere(object().position(), kSpawnerRange, LayerMask::All())) {
        if (const Ref<InstantiateEnemies> spawner = collider->Get<InstantiateEnemies>())
            spawner->InstantiateEnemy = true;
    }
    AlertEnemies();
    Schedule(&SurvalanceCamera::DeactiveAlarm, kAlarmSeconds);
}

void SurvalanceCamera::AlertEnemies() {
    const Ref<PlayerControl> player = PlayerControl::Instance;
    if (player) MakeNoise(object().position(), kAlarmRange, player->Get<CharacterStats>(), player->object());
}

void SurvalanceCamera::DeactiveAlarm() {
    AlarmTimeCompleted = true;
    // If he still counts as seen, the camera stays locked and alarmed. FindVisibleTargets can
    // release it later, now that AlarmTimeCompleted is set.
    if (Get<FieldOfView>()->EnemySeesThePlayer) return;
    rotation = true;
    AlarmEnable = false;
}

void SurvalanceCamera::DestroyModel() {
    if (!std::exchange(OnlyOnce3, false)) return;
    SoundEffectsHelper::Instance->RPGBlastEffect();
    RemoveMinimapItems(object(), MinimapItems::Both);
    object().child(0).SetActive(false);
    DestroyedModel->SetActive(true);
    DestroyedModel->SetParent(nullptr);
    BlastParticle->object().SetActive(true);
    SwitchOff();
    if (CameraCount::Instance) CameraCount::Instance->CountOne();
}

void SurvalanceCamera::DisableCameras() {
    Get<AnimationController>()->SetEnabled(true);
    SwitchOff();
}

void SurvalanceCamera::SwitchOff() {
    AlarmSound->SetEnabled(false);
    Get<SoundSource>()->SetEnabled(false);
    Get<FieldOfView>()->SetEnabled(false);
    SetEnabled(false);
}

float SurvalanceCamera::ClampAngle(float angle, float min, float max) {
    // Folds by one turn, and only beyond 360: with limits of -45 and 45, 370 becomes 10, while 300
    // is not folded and ends at 45.
    return Clamp(angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle, min, max);
}

void FieldOfView::OnStart() {
    StartRoutine(&FieldOfView::FindTargetsWithDelay, kGlanceSeconds);
}

Routine FieldOfView::FindTargetsWithDelay(float delay) {
    for (;;) {
        co_await Wait(delay);
        FindVisibleTargets();
    }
}

bool FieldOfView::Sees(Vec3 point) const {
    const Vec3 way = point - object().position();
    // The angle is measured from the middle of the cone, so a viewAngle of 60 reaches just under
    // 30 degrees to each side.
    if (Angle(object().forward(), way) >= viewAngle / 2) return false;
    const auto hit = Physics::CastRay({object().position(), way}, Length(way), ~obstacleMask);
    return hit && hit->object->layer() == Layer::PlayerSide;
}

void FieldOfView::FindVisibleTargets() {
    SurvalanceCamera& camera = *Get<SurvalanceCamera>();
    for (const Ref<Collider>& collider : Physics::InSphere(object().position(), viewRadius, targetMask)) {
        if (!Sees(collider->object().position())) continue;
        EnemySeesThePlayer = true;
        camera.rotation = false;
    }

    const Ref<PlayerControl> player = PlayerControl::Instance;
    // Once seen, he is lost by distance and not by leaving the cone: within viewRadius the lock is
    // kept.
    if (!player || Distance(player->object().position(), object().position()) <= viewRadius) return;
    // After the warning, the alarm has to run its time before the camera lets go. If he leaves
    // while the warning still plays, the sweep resumes and ResetAlarm cancels the pending alarm.
    if (camera.AlarmSound->enabled() && !Get<SoundSource>()->playing() && !camera.AlarmTimeCompleted) return;
    EnemySeesThePlayer = false;
    camera.rotation = true;
}

Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    // With the camera at a yaw of 30, a local angle of 90 gives the direction at 120, and a global
    // one that at 90.
    return FromEuler(0, angleInDegrees + (angleIsGlobal ? 0 : object().euler().y), 0) * kForward;
}

}  // namespace bw
