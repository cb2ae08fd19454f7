/*
 * Turns a request to shoot into a ray shot and carries a burst on by itself. Fire lets off the
 * first shot and opens the burst by clearing doneShooting; while it lasts, OnFrame calls Fire
 * again each frame, and shooting with shootStartTime spaces the shots by fireRate. FireOneShot
 * aims at the position kept by the AIR brain, takes the first hit that is not part of the shooter
 * and leaves the drawn damage in damageAmt, which Damage hands on according to the struck object's
 * layer. OnLateFrame shows the flash that each shot arms through mFlashState.
 */
#include "game/fpskit/npcs/npc_attack.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/player_hurt.h"
#include "game/fpskit/damage/apple_fall.h"
#include "game/fpskit/damage/breakable_object.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/damage/explosive_object.h"
#include "game/fpskit/damage/location_damage.h"
#include "game/fpskit/damage/mine_explosion.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr float kNoScatterWithin = 2.5f;
constexpr float kShotVolume = 0.8f;
constexpr float kFlashShare = 0.33f;  ///< Of the fire rate, that a flash stays.

Vec3 Scatter(float inaccuracy) {
    const float x = Random().Float(-inaccuracy, inaccuracy);
    const float y = Random().Float(-inaccuracy, inaccuracy);
    const float z = Random().Float(-inaccuracy, inaccuracy);
    return {x, y, z};
}

}  // namespace

void NPCAttack::OnEnabled() {
    myTransform = object();
    if (muzzleFlash) muzzleFlashTransform = muzzleFlash->object();
    AIComponent = Get<AIR>();
    if (AIComponent && AIComponent->playerObj) {
        // Tracers and impact effects come from the player's own weapon object. Without a link in
        // this chain the reference is not filled here, and shots go off without either effect.
        const Ref<FPSPlayer> hub = AIComponent->playerObj->Get<FPSPlayer>();
        if (hub && hub->weaponObj) WeaponEffectsComponent = hub->weaponObj->Get<WeaponEffects>();
    }
    playerObj = CameraControl::Main()->playerObj;
    FPSWalker = playerObj->Get<FPSRigidBodyWalker>();
    aSource = Get<SoundSource>();
    // Two fire rates back, so the gun starts ready: at clock 0 and a rate of 0.097 s this is
    // -0.194, past both the wait for a shot and the flash time.
    shootStartTime = -2 * fireRate;
}

// A request during a reload fires nothing but leaves doneShooting and shotsFired alone, so a burst
// under way goes on from its count afterwards if the target still holds.
void NPCAttack::Fire() {
    if (reloading) {
        shooting = false;
        return;
    }
    if (!shooting) {
        FireOneShot();
        shootStartTime = Clock::Now();
        shooting = true;
        doneShooting = false;
    } else if (Clock::Now() > shootStartTime + fireRate) {
        shooting = false;
    }
}

// Needs AIComponent, which OnFrame checks first. The player counts by his root or his lean object;
// another soldier counts while his brain is enabled, so a burst ends when that brain is switched
// off.
bool NPCAttack::TargetHeld() const {
    const AIR& brain = *AIComponent;
    if (!brain.target) return false;
    if (brain.target == brain.playerTransform) return true;
    if (FPSWalker && brain.target == FPSWalker->leanObj) return true;
    return brain.TargetAIComponent && brain.TargetAIComponent->enabled();
}

void NPCAttack::OnFrame() {
    // Cleared before Fire is called below, so the next shot of a burst can go off in the same
    // frame that the wait ends.
    if (Clock::Now() > shootStartTime + fireRate) shooting = false;
    if (!doneShooting && shotsFired < burstShots + randShotsAmt && AIComponent && TargetHeld()) {
        Fire();
        if (!randBurstState) {
            // Drawn once for a burst, as randBurstState stays set until the burst ends. With
            // burstShots 3 and randomShots 3 the draw is 0 to 2, giving 3 to 5 shots.
            randShotsAmt = randomShots > 0 ? Random().Int(0, randomShots) : 0;
            randBurstState = true;
        }
    } else {
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
    }
}

void NPCAttack::OnLateFrame() {
    if (!muzzleFlash) return;
    // At a rate of 0.097 s the flash stays about 0.032 s. A flash still armed is not switched off,
    // so a shot is shown before it can be hidden.
    if (Clock::Now() - shootStartTime < kFlashShare * fireRate) {
        if (mFlashState) {
            muzzleFlash->SetEnabled(true);
            mFlashState = false;
        }
    } else if (!mFlashState) {
        muzzleFlash->SetEnabled(false);
    }
}

void NPCAttack::FireOneShot() {
    const AIR& brain = *AIComponent;
    const Vec3 base = brain.lastVisibleTargetPosition;
    const float away = Distance(object().position(), base);
    targetPos = base;
    if (away > kNoScatterWithin) {
        targetPos = base + Scatter(inaccuracy);
        const bool standing = !FPSWalker || (!FPSWalker->crouched && !FPSWalker->prone);
        // A soldier's aim point already includes his eye height, set by
        // NPCRegistry::FindClosestTarget, so the lift is for the player alone, and not while he
        // crouches or lies prone.
        if (!brain.TargetAIComponent && standing && playerObj) {
            targetPos += playerObj->up() * brain.targetEyeHeight;
        }
    }
    rayOrigin = object().position() + kUp * brain.eyeHeight;
    targetDir = Normalized(targetPos - rayOrigin);
    if (muzzleFlashTransform && WeaponEffectsComponent) {
        WeaponEffectsComponent->BulletTracers(targetDir, muzzleFlashTransform->position(), -3, 0, false);
    }

    // The ray ends at the aim point, so nothing beyond it is struck.
    hits = Physics::CastRayThrough({rayOrigin, targetDir}, Distance(rayOrigin, targetPos), brain.searchMask,
                                   Among::Solids);
    hitObject = false;
    const Hit* struck = nullptr;
    for (const Hit& hit : hits) {
        if (hit.object->IsWithin(object())) continue;
        struck = &hit;
        hitObject = true;
        break;
    }
    if (struck) {
        if (struck->body) {
            // Dividing by the physics step makes the push larger for shorter steps: a force of 20
            // at a step of 0.02 s gives 20 / 2 = 10.
            struck->body->PushAt(targetDir * (force / (Clock::PhysicsStep() * 100)), struck->point);
        }
        if (struck->collider) {
            Object& hitObj = *struck->object;
            const int layer = hitObj.layer();
            if (layer != KitLayer::Player && layer != KitLayer::Lean && WeaponEffectsComponent) {
                WeaponEffectsComponent->ImpactEffects(*struck->collider, struck->point, true, isMeleeAttack,
                                                      struck->normal);
            }
            // Must be set before Damage, which reads the member.
            damageAmt = Random().Float(damage, damage * 2);
            Damage(hitObj);
        }
    }

    if (aSource) {
        aSource->clip = firesnd;
        aSource->pitch = Random().Float(fireFxRandPitch, 1);
        // The scale divides out the source's own volume: at 0.5 it is 1.6, and 0.5 * 1.6 = 0.8. A
        // muted source is skipped, which also avoids dividing by zero.
        if (aSource->volume > 0) aSource->PlayOnce(firesnd, kShotVolume / aSource->volume);
    }
    ++shotsFired;
    mFlashState = true;
    SetEnabled(true);
}

void NPCAttack::Damage(Object& struck) {
    const Vec3 from = object().position();
    switch (struck.layer()) {
        case KitLayer::Player:
        case KitLayer::Lean:
            if (struck.Get<FPSPlayer>() || struck.Get<LeanColliderDamage>())
                PlayerHurt::Tell({object(), from, struck.position()});
            if (const Ref<FPSPlayer> hub = struck.Get<FPSPlayer>())
                hub->ApplyDamage(damageAmt, object(), isMeleeAttack);
            if (const Ref<LeanColliderDamage> lean = struck.Get<LeanColliderDamage>())
                lean->ApplyDamage(damageAmt);
            break;
        case KitLayer::Soldier:
            // Both receivers are tried, so an object carrying the two takes the damage through
            // each.
            if (const Ref<CharacterDamage> body = struck.Get<CharacterDamage>())
                body->ApplyDamage(damageAmt, {}, from, object(), false, false, nullptr, 0);
            if (const Ref<LocationDamage> part = struck.Get<LocationDamage>())
                part->ApplyDamage(damageAmt, {}, from, object(), false, false);
            break;
        case KitLayer::Props:
            if (const Ref<AppleFall> apple = struck.Get<AppleFall>()) apple->ApplyDamage(damageAmt);
            // One receiver at most in this chain, in the order breakable, explosive, mine; the
            // apple above is tried apart from it.
            if (const Ref<BreakableObject> prop = struck.Get<BreakableObject>()) {
                prop->ApplyDamage(damageAmt);
            } else if (const Ref<ExplosiveObject> barrel = struck.Get<ExplosiveObject>()) {
                barrel->ApplyDamage(damageAmt);
            } else if (const Ref<MineExplosion> mine = struck.Get<MineExplosion>()) {
                mine->ApplyDamage(damageAmt);
            }
            break;
        default: break;
    }
}

void LeanColliderDamage::OnStart() {
    FPSPlayerComponent = CameraControl::Main()->playerObj->Get<FPSPlayer>();
}

// The player gets the amount with no attacker and never as a melee hit.
void LeanColliderDamage::ApplyDamage(float damage) {
    if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
}

}  // namespace bw
