/*
 * Runs a grenade's fuse, which a contact can cut short if burstsOnContact is set.
 */
#include "game/fpskit/weapons/grenade_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "game/fpskit/damage/explosive_object.h"

namespace bw {

void GrenadeObject::Light(float seconds) {
    fuseTimeAmt = seconds;
    startTime = Clock::Now();
}

void GrenadeObject::OnFrame() {
    if (Clock::Now() > startTime + fuseTimeAmt) Detonate();
}

void GrenadeObject::OnContactBegin(const Contact& /*contact*/) {
    if (!burstsOnContact) return;
    Get<RigidBody>()->SetVelocity({});
    Detonate();
}

void GrenadeObject::Detonate() const {
    ExplosiveObject& explosive = *Get<ExplosiveObject>();
    // One more than the hit points left, so 100 left means 101 damage, enough to use them up
    // whatever their number.
    explosive.ApplyDamage(explosive.hitPoints + 1);
}

}  // namespace bw
