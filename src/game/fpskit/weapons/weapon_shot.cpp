/*
 * Carries one shot, blow or throw from the trigger to what it hits. FireOneShot either starts a
 * swing and waits for it to land, or spends a round, and then ResolvePellets picks a cast or a
 * pooled projectile for each pellet. The casts end in HitObject, which pushes, damages and shows
 * effects. The member `direction` is set afresh for each pellet and read by the casts and the
 * launch, so it must be set before them. hitCount runs across the pellets of one shot.
 */
#include "engine/animation/animation_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/fpskit/weapons/grenade_object.h"
#include "game/fpskit/weapons/player_hit.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {
namespace {

constexpr int kMostFleshEffects = 3;  ///< For one shot.
constexpr float kPointBlank =
    1.5f;  ///< Nearer than this, what is before the chest is hit, not what is aimed at.

}  // namespace

Routine WeaponBehavior::FireOneShot() {
    // A blow struck while sprinting starts a little later.
    if (meleeActive && FPSWalkerComponent->sprintActive) co_await Wait(0.15f);
    // Reset per shot, since HitObject uses it to limit flesh effects over all pellets.
    hitCount = 0;
    if (isMelee() || meleeActive) {
        co_await Wait(BeginSwing());
    } else {
        SpendRound();
    }
    ResolvePellets();
}

/// Returns the time until the blow lands.
float WeaponBehavior::BeginSwing() {
    // Swings alternate through swingSide: left, right, left. A possible backstab always comes from
    // the right, and an offhand blow always goes left and returns before swingSide is changed, so
    // it does not disturb the sequence.
    const bool left = meleeActive || (!swingSide && !FPSPlayerComponent->canBackstab);
    MoveCamera(left ? "CamMeleeSwingLeft" : "CamMeleeSwingRight", left ? 1.6f : 1.7f);
    if (meleeActive) {
        WeaponAnimatorComponent->Trigger("Melee");
        TriggerIfThere(PlayerModelAnim, "OffhandMelee");
        return offhandMeleeDelay;
    }
    WeaponAnimatorComponent->Trigger(left ? "MeleeSwingLeft" : "MeleeSwingRight");
    TriggerIfThere(PlayerModelAnim, left ? "SwingLeft" : "SwingRight");
    swingSide = left;
    return thirdPerson() ? tpMeleeSwingDelay : meleeSwingDelay;
}

void WeaponBehavior::SpendRound() {
    if (useWeaponKick) WeaponKick();
    // The count is lowered unchecked, so the caller must have made sure that a round is there.
    // Without a magazine the reserve itself is spent.
    --(doReload ? bulletsLeft : ammo);
    if (burstFire) ++burstShotsFired;
    TriggerIfThere(PlayerModelAnim, "Fire");
    if (tpUseShotgunAnims) TriggerIfThere(tpShotgunAnim, "Pump");
    TriggerIfThere(tpPistolAnim, "Fire");
}

Vec3 WeaponBehavior::chest() const {
    return playerObj->position() + playerObj->up() * 0.8f;
}

void WeaponBehavior::ResolvePellets() {
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        direction = SprayDirection();
        // An offhand blow lands once, however many pellets the weapon fires, and comes before the
        // projectile test so that it launches nothing.
        if (meleeActive) return CastBlow();
        if (projectilePoolIndex != 0) {
            LaunchProjectile();
        } else if (isMelee()) {
            CastBlow();
        } else {
            thirdPerson() ? CastBulletFromChest() : CastBullet();
            if (useTracers) StartRoutine(&WeaponBehavior::EmitTracers, direction);
        }
    }
}

void WeaponBehavior::CastBlow() {
    const float rangeAmt = meleeActive ? offhandMeleeRange : range;
    // In third person the camera stands behind the player, so its distance is added to keep the
    // reach in front of the body.
    const float reach = rangeAmt + (thirdPerson() ? CameraControlComponent->zoomDistance : 0);
    const Vec3 ahead = mainCamTransform->forward();
    const Ray ray{mainCamTransform->position(), thirdPerson() ? ahead : weaponLookDirection + direction};

    // A thick sweep with some extra length forgives a near miss; the thin ray at plain reach is
    // tried only if it finds nothing.
    std::optional<Hit> hit =
        Physics::CastSphere(ray, FPSWalkerComponent->capsule->radius() * 0.3f,
                            reach + rangeAmt * FPSWalkerComponent->playerHeightMod * 0.5f, bulletMask);
    if (!hit) hit = Physics::CastRay(ray, reach, bulletMask);
    if (hit) HitObject(*hit, thirdPerson() ? ahead : direction);
}

void WeaponBehavior::CastBullet() {
    const Vec3 aim = weaponLookDirection + direction;
    const Ray ray{mainCamTransform->position(), MouseLookComponent->dzAiming ? aim : direction};
    if (const auto hit = Physics::CastRay(ray, range, bulletMask)) HitThroughWater(*hit, aim);
}

void WeaponBehavior::CastBulletFromChest() {
    const Vec3 eye = mainCamTransform->position(), ahead = mainCamTransform->forward();
    const Vec3 aim = ahead + direction;
    // Finds the point under the crosshair. The ray starts as far ahead of the camera as the chest
    // is, so that things between camera and player are not picked.
    const auto aimedAt = Physics::CastRay({eye + ahead * Distance(eye, chest()), aim}, range, bulletMask);
    // With nothing in range a far point stands in. `aim` is the sum of two vectors of about unit
    // length, so that point lies some 40 units out.
    lookDirection = Normalized((aimedAt ? aimedAt->point : eye + aim * 20.0f) - chest());

    const auto beforeChest = Physics::CastRay({chest(), lookDirection}, range, bulletMask);
    if (!beforeChest) return;
    // An obstacle right before the chest stops the shot, even if the camera can see past it.
    if (beforeChest->distance < kPointBlank) return HitThroughWater(*beforeChest, lookDirection);
    const Vec3 besidePlayer = eye + ahead * (Distance(playerObj->position(), eye) * 0.9f);
    // Farther off, the shot follows the camera's line again, so it lands where the crosshair
    // points and not where the chest ray met something.
    if (const auto hit = Physics::CastRay({besidePlayer, aim}, range, bulletMask)) HitThroughWater(*hit, aim);
}

void WeaponBehavior::HitThroughWater(const Hit& hit, Vec3 directionArg) {
    HitObject(hit, directionArg);
    if (hit.object->tag() != Tag::Water) return;
    // The surface has already taken its own hit; the ray goes on from there with the full range
    // and another mask.
    if (const auto below = Physics::CastRay({hit.point, direction}, range, liquidMask))
        HitObject(*below, directionArg, true);
}

void WeaponBehavior::LaunchProjectile() {
    const Object& camera = *mainCamTransform;
    const bool dzAiming = MouseLookComponent->dzAiming;
    const float ahead = thirdPerson() ? Distance(playerObj->position(), camera.position()) * 0.9f
                        : dzAiming    ? 0.5f
                                      : projSpawnForward;
    projectile = OrvoObjectPool::instance->SpawnPooledObj(
        projectilePoolIndex, camera.position() + camera.forward() * ahead, camera.rotation());
    // Keeps the projectile from striking the capsule of the player who launches it.
    Physics::IgnorePair(*projectile->Get<Collider>(), *FPSWalkerComponent->capsule);

    if (const Ref<ArrowObject> arrow = projectile->Get<ArrowObject>()) {
        arrow->InitializeProjectile();
        arrow->damageAddAmt = arrow->damageAdd * fireHoldMult;
        arrow->velFactor = fireHoldMult;
        arrow->objectPoolIndex = projectilePoolIndex;
        // An arrow that would start too close to the view stays hidden for its first 0.2 s.
        const bool wouldFillView = camera.Get<Camera>()->nearPlane < 0.1f || thirdPerson();
        arrow->visibleDelay = wouldFillView && !dzAiming ? 0.2f : 0;
    }

    RigidBody& projBody = *projectile->Get<RigidBody>();
    // A pooled body may still carry the motion of its last flight, which would add to the push
    // below.
    projBody.SetVelocity({});
    projBody.SetAngularVelocity({});
    // A longer draw pushes harder: projectileForce 30 at a fireHoldMult of 0.5 with a minimum of
    // 1.5 gives 16.5.
    const float impulse =
        pullProjectileForce ? projectileForce * fireHoldMult + minimumProjForce : projectileForce;
    projBody.Push((thirdPerson() ? camera.forward() : direction) * impulse, PushMode::Impulse);
    if (projRotUp > 0 || projRotSide > 0) {
        projBody.maxAngularSpeed = 10;
        projBody.TwistLocally(kUp * projRotSide * Random().Float(1, 1.5f), PushMode::Impulse);
        projBody.TwistLocally(kRight * projRotUp * Random().Float(1, 1.5f), PushMode::Impulse);
    }

    // Holding a grenade burns its fuse: with fuseTime 2, a fireHoldMult of 0.75 leaves 0.7 s, and
    // a full 1 leaves 0.2 s.
    if (const Ref<GrenadeObject> grenade = projectile->Get<GrenadeObject>())
        grenade->Light(fuseTime * (1 - fireHoldMult) + 0.2f);
    // Cleared last, because the arrow, the impulse and the fuse all read the hold.
    fireHoldTimer = fireHoldMult = 0;
}

void WeaponBehavior::HitObject(const Hit& hit, Vec3 directionArg, bool isSecondCast) {
    // Bodies without gravity are not pushed. At a physics step of 0.02 s the divisor is 2, so a
    // force of 200 pushes with 100 times directionArg, whose length counts as it is not normalized
    // here.
    if (hit.body && hit.body->gravity)
        hit.body->PushAt(directionArg * static_cast<float>(force) / (Clock::PhysicsStep() * 100), hit.point);
    DealPlayerHit(*hit.object, meleeActive ? offhandMeleeDamage : static_cast<float>(damage), directionArg,
                  object(), HitBy::Weapon);
    // The hit below the water still pushes and hurts, but the effects were already shown at the
    // surface.
    if (isSecondCast) return;

    WeaponEffects& effects = *FPSPlayerComponent->WeaponEffectsComponent;
    const bool melee = isMelee() || meleeActive;
    if (hit.object->tag() != Tag::Flesh) {
        effects.ImpactEffects(*hit.collider, hit.point, false, melee, hit.normal);
        if (!hit.collider->trigger()) effects.BulletMarks(hit, melee);
    } else if (++hitCount <= kMostFleshEffects) {
        // Drawn back towards the camera by 0.2 along its view.
        effects.ImpactEffects(*hit.collider, hit.point - mainCamTransform->forward() * 0.2f, false, melee,
                              hit.normal);
    }
}

}  // namespace bw
