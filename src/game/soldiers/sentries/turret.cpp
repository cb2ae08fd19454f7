/*
 * Aims and fires a gun emplacement at its target. A repeating UpdateTarget picks from the players
 * that the trigger has listed, and OnFrame does nothing until there is a target. Then time in
 * sight leads to a burst, a second timer spaces its shots, and each shot lands a little later in
 * BulletHit, which aims at the last position seen, not at the target itself. HurtPlayer takes the
 * damage straight off the player's health bar.
 */
#include "game/soldiers/sentries/turret.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/player_hurt.h"
#include "game/common/show.h"
#include "game/common/tags.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

constexpr float kRetargetSeconds = 0.5f;
constexpr float kHeavyHeadStart = 2;
constexpr float kBulletFlight = 0.1f;
constexpr float kBulletReach = 50;
constexpr int kObstacleBudget = 5;
constexpr float kLightDamage = 0.03f;
constexpr float kHeavyDamage = 0.15f;
constexpr float kBloodSeconds = 0.3f;
constexpr float kAlarmRange = 30;

}  // namespace

bool Turret::isHeavy() const {
    return object().tag() == Tag::Flak88;
}

void Turret::OnStart() {
    ScheduleRepeating(&Turret::UpdateTarget, 0, kRetargetSeconds);
    // Both timers begin past their default limits of 1.5 and 0.3, so a heavy gun opens up almost
    // as soon as it sees a target.
    if (isHeavy()) shootR = attackR = kHeavyHeadStart;
}

void Turret::OnDestroyed() {
    // The pending call would be lost with this component and leave the effect showing, so it is
    // made now.
    if (IsScheduled(&Turret::DisableBloodEffect)) DisableBloodEffect();
}

void Turret::OnTriggerEnter(Collider& other) {
    const Ref<CharacterStats> record = other.Get<CharacterStats>();
    if (!record || other.object().tag() != Tag::Player || std::ranges::count(trackingTargets, record) > 0)
        return;
    trackingTargets.push_back(record);
}

void Turret::OnTriggerExit(Collider& other) {
    std::erase(trackingTargets, other.Get<CharacterStats>());
}

// The view angle matters only for picking: the last listed candidate inside it wins, and with none
// inside it the old target stays. A target beyond the range is also struck off the list, so he
// must enter the trigger again to be picked.
void Turret::UpdateTarget() {
    for (const Ref<CharacterStats>& candidate : trackingTargets) {
        if (!candidate) continue;
        const Vec3 direction = candidate->object().position() - partToRotate->position();
        if (Angle(direction, partToRotate->forward()) < viewAngleLimit) target = candidate->object();
    }
    if (!target || Distance(target->position(), object().position()) <= range) return;
    std::erase(trackingTargets, target->Get<CharacterStats>());
    target = nullptr;
}

void Turret::OnFrame() {
    if (!target) return;
    AttackBehaviour();
    LockOnTarget();
}

void Turret::AttackBehaviour() {
    // Without sight neither timer advances, so an interrupted burst resumes where it broke off.
    if (!sightRaycasts()) return;
    if (startShooting) return ShootingBehaviour();
    attackR += Clock::FrameTime();
    if (attackR <= attackRate) return;
    startShooting = true;
    timesShot = 0;
    timesToShoot = Random().Int(1, 5);
    attackR = 0;
}

// The second, lower ray is cast only when the first hits nothing; whatever the first one meets
// settles the matter. Success also refreshes lastKnownPosition, which BulletHit aims at.
bool Turret::sightRaycasts() {
    const Vec3 eye = partToRotate->position();
    const Vec3 toFeet = (target ? target->position() : lastKnownPosition) - eye;
    std::optional<Hit> hit = Physics::CastRay({eye, toFeet + kUp * 1.8f}, kInfinity, layer);
    if (!hit) hit = Physics::CastRay({eye, toFeet + kUp}, kInfinity, layer);
    if (!hit || !target || !hit->object->Get<CharacterStats>() || hit->object->layer() != Layer::PlayerSide)
        return false;
    lastKnownPosition = target->position();
    return true;
}

void Turret::ShootingBehaviour() {
    if (timesShot >= timesToShoot) {
        startShooting = false;
        return;
    }
    shootR += Clock::FrameTime();
    if (shootR <= shootRate) return;
    Get<SoundSource>()->Play();
    for (const Object* child : FireParticle->children()) child->Get<ParticleEmitter>()->Play();
    shootR = 0;
    ++timesShot;
    Schedule(&Turret::BulletHit, kBulletFlight);
    AlertEveryoneInsideRange(kAlarmRange);
}

void Turret::BulletHit() {
    Vec3 spread;
    for (const int axis : {1, 2, 0}) spread[axis] = Random().Float(-baseOffset, baseOffset);
    if (Random().Int(0, 10) == 9) spread = {};

    const Vec3 muzzle = object().position() + kUp * 1.1f;
    int budget = kObstacleBudget;  // Walls only use this up; they do not stop a bullet.
    for (const Hit& hit :
         Physics::CastRayThrough({muzzle, lastKnownPosition + kUp + spread - muzzle}, kBulletReach)) {
        if (isHeavy() && ExplosionParticle)
            Spawn(ExplosionParticle, hit.object->position(), hit.object->rotation());
        const Ref<CharacterStats> record = hit.object->GetUpward<CharacterStats>();
        if (!record) {
            // Hits without a record count down from 5, and the fifth ends the bullet. Characters
            // other than the player cost nothing.
            if (--budget == 0) break;
        } else if (record->object().layer() != Layer::EnemySoldier && record->object().tag() == Tag::Player) {
            HurtPlayer();
            break;
        }
    }
    // The first bullet to land ends the short opening interval: with the defaults, 0.3 becomes 1
    // from then on, for light guns too.
    shootRate = SecondshootrateForArtilar;
}

void Turret::HurtPlayer() {
    if (!PlayerControl::Instance) return;
    PlayerHealth& health = *PlayerControl::Instance->Get<PlayerHealth>();
    // From a fill of 1 it takes 7 heavy hits to reach zero, since six take only 0.9, or 34 light
    // ones.
    health.HealthBar->SetFill(health.HealthBar->fill() - (isHeavy() ? kHeavyDamage : kLightDamage));
    PlayerHurt::Tell({object(), object().position(), health.object().position()});
    BloodEffect();
    if (health.HealthBar->fill() <= 0) health.Died();
}

void Turret::BloodEffect() {
    // A new hit restarts the time: one that comes 0.2 s after the first moves the hiding from 0.3
    // s to 0.5 s.
    Cancel(&Turret::DisableBloodEffect);
    Show(PlayerControl::Instance->BloodEffect, true);
    Schedule(&Turret::DisableBloodEffect, kBloodSeconds);
}

void Turret::DisableBloodEffect() {
    if (PlayerControl::Instance) Show(PlayerControl::Instance->BloodEffect, false);
}

void Turret::AlertEveryoneInsideRange(float alarmRange) {
    const LayerMask soldiers = LayerMask::Of({Layer::EnemySoldier});
    for (const Ref<Collider>& collider : Physics::InSphere(object().position(), alarmRange, soldiers)) {
        const Ref<EnemyAI> brain = collider->Get<EnemyAI>();
        if (!brain || brain->target) continue;
        brain->AI_State_HasTarget();
        brain->target = target->Get<CharacterStats>();
        brain->Get<CharacterStats>()->alertLevel = CharacterStats::kFullAlert;
    }
}

void Turret::LockOnTarget() {
    const Quat aim = LookAlong(target->position() - partToRotate->position());
    // Only the yaw is kept, so the part stays level. At a turnSpeed of 10, a frame of 0.02 s
    // covers a fifth of what remains.
    partToRotate->SetEuler(
        {0, ToEuler(Lerp(partToRotate->rotation(), aim, Clock::FrameTime() * turnSpeed)).y, 0});
}

}  // namespace bw
