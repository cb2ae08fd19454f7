#pragma once

#include "engine/scene/object.h"

namespace bw {

class RigidBody;

/// What the player's cannon and the enemy's share.
class Cannon : public Component {
public:
    Template projectile;
    Ref<Object> bulletSpawnPosition;
    float force = 0;  ///< The impulse on the shell.
    Ref<Object> Turret;
    Ref<RigidBody> rigid;  ///< What the recoil pushes; optional.
    float RecoilForce = 0;
    float TempRecoilForce = 0;  ///< `RecoilForce` at rest; the drive zeroes that one on the move.
    Template groundSmoke;       ///< It must end itself, as must the shell.
    Ref<Object> fireSmoke;      ///< Optional; has an emitter.
    Ref<Object> Body;
    float cooldownCounter = 1;

    bool Fire = false;  ///< Stays set until a shot uses it.
    bool coolingdown = false;
    bool recoil = false;
    bool originalPos = false;

    // One step each of rocking `Body` back, and forward again.
    void TurretBackRecoil();
    void TurretForwardRecoil();
    void EnableHingeJoint() {}
    void DisableHingeJoint() {}

protected:
    void OnCreate() override;
    void Shoot(const Object& from);

    float originalCounter = 0;

private:
    /// Returns whether it has arrived.
    bool RockToward(float pitch);
};

/// The player's cannon. CooldownImage times its reload.
class FireScript final : public Cannon {
public:
    static inline Ref<FireScript> Instance;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// An enemy's cannon, which reloads in `cooldownCounter` seconds. After the briefing it stands still while
/// the player is more than 80 m away.
class EnemyFireScript final : public Cannon {
    void OnFrame() override;
};

}  // namespace bw
