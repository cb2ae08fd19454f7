#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"

namespace bw {

class FPSRigidBodyWalker;
class ParticleEmitter;
class PlayerWeapons;
class WeaponBehavior;

/// What hits and blasts look like. Each effect is one object, moved to wherever it is needed next, whose
/// children each emit as many particles as their `rate` says.
class WeaponEffects final : public Component {
public:
    using Sounds = std::vector<SoundPtr>;
    /// Indices of the object pool.
    using Marks = std::vector<int>;

    static inline Ref<WeaponEffects> Instance;

    Ref<Object> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact;
    Ref<Object> explosion;
    // Held for the water of the first-person kit.
    Ref<Object> waterSplash;
    Ref<ParticleEmitter> rippleEffect, bubblesEffect, splashTrail;
    Ref<ParticleEmitter> npcTracerParticles, playerTracerParticles, bubbleParticles;

    Marks dirtMarksID, metalMarksID, woodMarksID, glassMarksID, stoneMarksID;
    Marks dirtMarksMeleeID, metalMarksMeleeID, woodMarksMeleeID;
    Sounds defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds;
    Sounds fleshImpactSounds, stoneImpactSounds;
    Sounds defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee, fleshImpactSoundsMelee;
    Sounds stoneImpactSoundsMelee;

    Ref<Object> impactObj;  ///< The effect that played last.

    /// Plays the effect of the surface's tag. It also destroys a tanker model and, in a first-person
    /// level, alarms soldiers: call it once for each shot. Always true.
    bool ImpactEffects(Collider& hitcol, Vec3 hitPoint, bool NpcAttack, bool meleeAttack, Vec3 rayNormal);
    void BulletMarks(const Hit& hit, bool meleeAttack);
    void BulletTracers(Vec3 direction, Vec3 position, float tracerDist, float tracerDistSwim, bool isPlayer);
    void ExplosionEffect(Vec3 position);
    void EmitRotatedParticle(ParticleEmitter& partSysToRotate, Vec3 direction);

private:
    void OnStart() override;

    void ChooseSurface(std::string_view tag, bool meleeAttack);
    float ImpactVolume(bool NpcAttack) const;
    const Marks& MarksFor(std::string_view tag, bool meleeAttack) const;
    Ref<WeaponBehavior> kitWeapon() const;

    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    SoundPtr hitSound;
    bool rotateParticle = false;  ///< The impact's particles fly along the surface's normal.
};

}  // namespace bw
