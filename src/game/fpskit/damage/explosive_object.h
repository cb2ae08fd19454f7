#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace bw {

class Collider;
class RigidBody;
class SoundSource;
class WeaponEffects;

/// A barrel or gas tank that blows up once its hit points run out, and the blast of a thrown grenade. The
/// blast hurts the kit's receivers, the first-person player and also the game's own soldiers, gunners and
/// objective targets, whose deaths count as a shot's do.
class ExplosiveObject final : public Component {
public:
    Ref<WeaponEffects> WeaponEffectsComponent;  ///< Taken from the rig at the start.
    float hitPoints = 100;
    float initialHitPoints = 100;  ///< Copied from `hitPoints` at the start.
    float explosionDamage = 200;   ///< At the centre; none at `radius`.
    float damageDelay = 0.2f;      ///< Seconds from the emptying hit to the blast.
    float blastForce = 15;         ///< Times each body's mass.
    float radius = 7;
    LayerMask blastMask;        ///< What it hurts and pushes.
    LayerMask obstructionMask;  ///< What shields from it.
    /// The pool it came from and goes back to; 0 for one placed in the scene, which is destroyed instead.
    int objectPoolIndex = 0;

    bool detonated = false, audioPlayed = false;

    void ApplyDamage(float damage);
    /// Armed again, whole and seen, before it goes back to its pool.
    void ResetExplosiveObject();
    /// The dog and its sight forget this soldier.
    static void RemoveFromDogSigth(Object& obj);

private:
    void OnStart() override;

    Routine Detonate();
    void Blast();
    void Reach(Collider& collider);
    void HurtByLayer(Object& struck);
    void HurtSoldier(Object& soldier);
    Routine Remove();

    Ref<SoundSource> aSource;
    Ref<Collider> hitCollider;  ///< The one being reached.
    Ref<RigidBody> hitRigidbody;
    float explosionDamageAmt = 0;  ///< What `hitCollider` takes.
};

}  // namespace bw
