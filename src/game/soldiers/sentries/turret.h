#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// An enemy gun emplacement: a light gun, or the heavy one tagged "Flak88". Its object has the tracking
/// trigger and the shot's sound source. It has no health; destroying this component silences it.
class Turret final : public Component {
public:
    Ref<Object> partToRotate;
    Ref<Object> FireParticle;    ///< Each child has an emitter.
    Template ExplosionParticle;  ///< Spawned where the heavy gun hits; it must end itself.
    LayerMask layer;             ///< What its sight can hit.
    float range = 15;
    float viewAngleLimit = 0;  ///< At 0 it fires only at a target that it is given.
    float turnSpeed = 10;
    float attackRate = 1.5f;              ///< Seconds of sight before a burst.
    float shootRate = 0.3f;               ///< Seconds to its very first shot.
    float SecondshootrateForArtilar = 1;  ///< Seconds between shots after that.
    float baseOffset = 0.3f;              ///< Its spread, on each axis.

    Ref<Object> target;
    Vec3 lastKnownPosition;
    bool startShooting = false;

    void UpdateTarget();
    void BulletHit();
    void DisableBloodEffect();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isHeavy() const;
    void AttackBehaviour();
    bool sightRaycasts();
    void ShootingBehaviour();
    void LockOnTarget();
    void HurtPlayer();
    void BloodEffect();
    void AlertEveryoneInsideRange(float alarmRange);

    std::vector<Ref<CharacterStats>> trackingTargets;
    float shootR = 0;
    float attackR = 0;
    int timesToShoot = 0;
    int timesShot = 0;
};

}  // namespace bw
