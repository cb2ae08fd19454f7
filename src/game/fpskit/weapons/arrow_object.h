#pragma once

#include "engine/physics/physics.h"

namespace bw {

/// A pooled arrow, with a RigidBody, a BoxShape, a Drawable and an AmmoPickup beside it. It flies nose
/// first, finds its own hits, sticks, and can then be collected.
class ArrowObject final : public Component {
public:
    float damage = 50, damageAdd = 20;  ///< The second comes on top at a full pull.
    float force = 3;
    float waitDuration = 30;  ///< How long it stays where it struck.
    Vec3 scale{1}, initialColSize{0.02f, 0.02f, 0.6f};
    float hitCheckDist = 0.4f;
    LayerMask rayMask;

    // Set by the weapon for each flight.
    float damageAddAmt = 0, velFactor = 0, visibleDelay = 0;
    int objectPoolIndex = 0;

    bool hit = false, falling = false;

    void InitializeProjectile();
    /// Comes loose from what it is stuck in, and drops.
    void Release();

private:
    void OnFrame() override;

    void Fly();
    void HitTarget(const Hit& arrowRayHit);
    void Anchor(const Hit& arrowRayHit);
    void LeaveAnchor();

    Ref<Collider> hitCol;
    Ref<Object> emptyObject;  ///< Between it and a target that moves.
    float startTime = 0, hitTime = 0;
};

/// Lets every arrow that is stuck in `target` drop.
void ReleaseArrows(Object& target);
/// Before `target` is destroyed: its bullet holes go back to the pool and its arrows drop.
void FreePooledObjects(Object& target);

}  // namespace bw
