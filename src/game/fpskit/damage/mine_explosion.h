#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"

namespace bw {

class SphereShape;
class WeaponEffects;

/// A land mine, set off by a body that steps into the trigger sphere of its child, or by damage. Its blast
/// hurts only the kit's receivers and the first-person player, each in full. The child carries a second
/// MineExplosion, with `isRadiusCollider` set.
class MineExplosion final : public Component {
public:
    Ref<WeaponEffects> WeaponEffectsComponent;  ///< Taken from the rig at the start.
    float explosionDamage = 200;
    /// Seconds from the beep to the blast when stepped on; from the blast to the damage when shot.
    float damageDelay = 0.2f;
    float blastForce = 15;  ///< Times each body's mass.
    SoundPtr explosionFX, beepFx;
    float radius = 0;  ///< That of the trigger sphere, read at the start; the blast reaches 1.5 times it.
    bool isRadiusCollider = false;
    LayerMask blastMask;    ///< What it reaches, and what stops its line of sight.
    LayerMask initPosMask;  ///< The ground it settles on.
    float randomSpawnChance = 1;

    bool audioPlayed = false, triggered = false, detonated = false;

    /// The mine's own goes off at once; the trigger's ignores it.
    void ApplyDamage(float damage);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void SettleOnGround();
    Ref<SphereShape> triggerSphere() const;
    Routine Detonate();
    void Blast();
    void DamagePass();
    bool InSight(const Collider& collider) const;
    Routine Remove();
};

}  // namespace bw
