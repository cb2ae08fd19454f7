/*
 * Flies the slow-motion bullet to a point chosen beforehand and settles the hit when it gets
 * there. ActiveBullet picks the visible model and Launch fixes direction, speed and target.
 * OnFrame then moves the bullet while OnPhysicsStep watches for its arrival. Arrive runs once per
 * flight: it sprays blood, releases the player and the enemies, ends the slow motion and, if the
 * target is a living soldier, passes him to Kill.
 */
#include "game/player/bullet_time/bullet_slow_moo.h"

#include <array>

#include "engine/animation/animation_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/common/show.h"
#include "game/player/bullet_time/bullet_time_controller.h"
#include "game/player/bullet_time/ragdoll_target.h"
#include "game/player/hud/fire_button.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/player/weapons/noise.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"

namespace bw {
namespace {

using namespace EnemyKillBookkeeping;

constexpr float kArrivalDistance = 0.2f;
constexpr float kBloodAhead = 0.5f;
constexpr float kAlarmRange = 40;

}  // namespace

void BulletSlowMoo::ActiveBullet(int BulletNum) {
    BulletTimeController::Instance->ShowMusic(false);
    FireButton::Fire = StateManager::Instance->Shoot = false;
    // The models are numbered from 1 in the order of the list, so 3 shows RilfeBullet. A number
    // outside 1 to 5 hides them all and leaves visualTransform as it was.
    int number = 0;
    for (const Ref<Object>& model :
         {PistolBullet, TwinPistolBullet, RilfeBullet, SubMachineGunBullet, MachineGunBullet}) {
        model->SetActive(++number == BulletNum);
        if (model->active()) visualTransform = model;
    }
}

void BulletSlowMoo::Launch(float speed, Object& target, Vec3 point) {
    direction = Normalized(point - object().position());
    // The gun need not have pointed where the view did, and the test for having passed goes by the nose.
    object().SetRotation(LookAlong(direction));
    FireMuzzleEffect->SetActive(true);
    shootingForce = speed;
    hitTransform = target;
    hitPoint = point;
    isEnemyShot = false;
}

void BulletSlowMoo::OnFrame() {
    object().Move(direction * shootingForce * Clock::FrameTime());
    if (visualTransform) visualTransform->Turn(rotationSpeed * Clock::FrameTime());
}

void BulletSlowMoo::OnPhysicsStep() {
    // Arrive clears HitOnce, so later steps cannot settle the same hit again.
    if (!HitOnce) return;
    const Vec3 toOther = hitPoint - object().position();
    // Close to the point, blood depends on there being a living victim. ShootEnemy rules this case
    // out by setting isEnemyShot, and the flight then ends by passing the point.
    if (Length(toOther) <= kArrivalDistance && !isEnemyShot) {
        Arrive(static_cast<bool>(Victim()));
    } else if (Dot(object().forward(), toOther) < 0) {
        Arrive(true);
    }
}

// Gives null for a missing target, one without a CharacterStats, one marked DogAttacking, or a
// corpse, so none of these is killed by the bullet.
Ref<CharacterStats> BulletSlowMoo::Victim() const {
    const Ref<CharacterStats> record = hitTransform ? hitTransform->Get<CharacterStats>() : nullptr;
    return record && !record->DogAttacking && !IsCorpse(*record) ? record : nullptr;
}

void BulletSlowMoo::Arrive(bool bleeds) {
    HitOnce = false;
    // Needs a target object even when bleeds is true, as the blood is spawned with it.
    if (bleeds && hitTransform) SprayBlood();
    PlayerControl::Instance->rigidBody->SetKinematic(false);
    if (EnemiesManager::Instance) EnemiesManager::Instance->UnFreezeEnemies();
    BulletTimeController::Instance->DestroySlowMoo();
    // Looked up afresh, since the calls above have already set the enemies moving again.
    if (const Ref<CharacterStats> victim = Victim()) Kill(*victim);
}

void BulletSlowMoo::SprayBlood() {
    Spawn(Blood, object().position() + object().forward() * kBloodAhead, {}, hitTransform);
}

// Expects a victim that passed Victim(). The soldier must also carry an EnemyAI and an
// AnimationController, as both are used without a test.
void BulletSlowMoo::Kill(CharacterStats& victim) {
    Object& soldier = victim.object();
    EnemyAI& brain = *soldier.Get<EnemyAI>();
    HealthStep(victim, 0);
    AlarmStep(soldier, kAlarmRange);
    SendAfter(victim, PlayerRecord());
    MinimapStep(soldier, MinimapItems::Both);
    soldier.Get<AnimationController>()->SetEnabled(true);
    RemoveFromDogSigth(soldier);
    ObjectiveStep(victim);
    CounterStep(victim);
    Show(brain.WeaponPickup, true);
    RegistryStep(victim);
    DeathStep(victim);
    // The boss keeps the capsule on his head; any other soldier with a Head loses it.
    if (soldier.name() != "Boss" && brain.Head) DestroyComponent(brain.Head->Get<CapsuleShape>());
    ColliderStep(victim);
}

void BulletSlowMoo::RemoveFromDogSigth(const Object& obj) {
    ForgetStep(*obj.Get<CharacterStats>(), Forget::Dog);
}

void BulletSlowMoo::ShootEnemy(const Object& limb, EnemyController& enemy) {
    // Set before the enemy is told, so from here on the bullet no longer stops at the arrival
    // range.
    isEnemyShot = true;
    enemy.OnEnemyShot(object().forward(), limb.Get<RigidBody>());
}

}  // namespace bw
