/*
 * Runs a pooled arrow through flight, impact, sticking and return to the pool.
 * InitializeProjectile must come first in each flight, since it undoes what the last one changed.
 * OnFrame then casts a ray ahead until something is hit, after which the arrow stays put, drops if
 * its support goes, and is recycled when its time is up.
 */
#include "game/fpskit/weapons/arrow_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "game/common/tags.h"
#include "game/fpskit/fade_out_decals.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/player_hit.h"
#include "game/player/effects/orvo_object_pool.h"
#include "game/player/effects/weapon_effects.h"

namespace bw {

void ArrowObject::InitializeProjectile() {
    hit = falling = false;
    startTime = Clock::Now();
    Get<AmmoPickup>()->SetEnabled(false);
    Get<Drawable>()->SetEnabled(false);
    Get<BoxShape>()->SetSize(initialColSize);
    Get<BoxShape>()->SetTrigger(true);
    Get<RigidBody>()->SetKinematic(false).interpolate = true;
    object().SetTag(Tag::Untagged);
    LeaveAnchor();
    // Local scale is relative to the parent, so it is set after LeaveAnchor has put the arrow
    // under the pool.
    object().SetLocalScale(scale);
}

void ArrowObject::LeaveAnchor() {
    object().SetParent(OrvoObjectPool::instance->object());
    Destroy(emptyObject);
}

void ArrowObject::OnFrame() {
    if (Clock::Now() >= startTime + visibleDelay) Get<Drawable>()->SetEnabled(true);
    if (!hit) return Fly();
    // A dropped arrow still has hit set, so its time goes on running from the impact and it is
    // recycled like one that stuck.
    if (Clock::Now() > hitTime + waitDuration) {
        LeaveAnchor();
        OrvoObjectPool::instance->RecyclePooledObj(objectPoolIndex, object());
    } else if (hitCol && !hitCol->enabled() && !falling) {
        Release();
    }
}

void ArrowObject::Fly() {
    // In a long frame it looks as far as it has come, or it would pass through thin things unnoticed.
    const Vec3 velocity = Get<RigidBody>()->velocity();
    // With hitCheckDist 0.4 and velFactor 1 it looks 1.6 ahead. At 60 metres a second, a frame of
    // 0.05 s covers 3, so 3 is used.
    const float reach =
        std::max(hitCheckDist + hitCheckDist * 3 * velFactor, Length(velocity) * Clock::FrameTime());
    const auto arrowRayHit =
        Physics::CastRay({object().position(), object().forward()}, reach, rayMask, Among::Solids);
    if (arrowRayHit) HitTarget(*arrowRayHit);
    if (!hit && !falling && Length(velocity) > 0.01f) object().SetRotation(LookAlong(velocity));
}

void ArrowObject::HitTarget(const Hit& arrowRayHit) {
    const FPSPlayer& player = *FPSPlayer::Instance;
    Object& struck = *arrowRayHit.object;
    // The player's own capsule and other arrows do not count as hits; the arrow flies on and casts
    // again next frame.
    if (arrowRayHit.collider.get() == player.FPSWalkerComponent->capsule.get() || struck.Get<ArrowObject>())
        return;

    hit = true;
    hitTime = Clock::Now();
    hitCol = arrowRayHit.collider;
    Get<RigidBody>()->SetKinematic(true).interpolate = false;
    // Twice as thick but no longer than in flight; InitializeProjectile restores the size.
    Get<BoxShape>()->SetSize(initialColSize * Vec3{2, 2, 1});
    Get<AmmoPickup>()->SetEnabled(true);
    object().SetTag(Tag::Usable);
    object().SetPosition(arrowRayHit.point);
    Anchor(arrowRayHit);

    // A soldier's limb is thinner than its collider: the arrow goes to its middle.
    if (struck.layer() == KitLayer::Soldier) object().SetPosition(struck.position());
    DealPlayerHit(struck, damage + damageAddAmt, object().forward(), object(), HitBy::Arrow);
    player.WeaponEffectsComponent->ImpactEffects(*hitCol, arrowRayHit.point, false, true, arrowRayHit.normal);
}

// Ties the arrow to a target that can move, one with a RigidBody on itself or its direct parent.
// Anything else gets neither push nor anchor, and the arrow just stays in place.
void ArrowObject::Anchor(const Hit& arrowRayHit) {
    Object& struck = *arrowRayHit.object;
    Ref<RigidBody> body = struck.Get<RigidBody>();
    if (!body && struck.parent()) body = struck.parent()->Get<RigidBody>();
    if (!body) return;
    body->Push(object().forward() * force, PushMode::Impulse);
    emptyObject = Object::Make("Arrow anchor");
    emptyObject->Place(arrowRayHit.point, struck.rotation());
    emptyObject->SetParent(struck);
    object().SetParent(emptyObject);
    // The extra second lets OnFrame take the arrow out through LeaveAnchor at waitDuration, before
    // the anchor goes.
    Destroy(emptyObject, waitDuration + 1);
}

void ArrowObject::Release() {
    object().SetParent(nullptr);
    object().SetTag(Tag::Usable);
    Get<RigidBody>()->SetKinematic(false).interpolate = true;
    Get<BoxShape>()->SetTrigger(false);
    // hit is left as it is, so OnFrame does not go back to Fly and the dropped arrow deals no
    // further damage.
    falling = true;
}

void ReleaseArrows(Object& target) {
    for (const Ref<ArrowObject>& arrow : target.GetAllInTree<ArrowObject>(Hidden::Include)) {
        // The search can return the target itself when that is an arrow, and it is not stuck in
        // itself.
        if (&arrow->object() != &target) arrow->Release();
    }
}

void FreePooledObjects(Object& target) {
    for (const Ref<FadeOutDecals>& decal : target.GetAllInTree<FadeOutDecals>(Hidden::Include)) {
        decal->parentObjTransform->SetParent(OrvoObjectPool::instance->object());
        // Bullet holes are hidden at once, whereas arrows stay visible and drop.
        decal->parentObjTransform->SetActive(false);
    }
    ReleaseArrows(target);
}

}  // namespace bw
