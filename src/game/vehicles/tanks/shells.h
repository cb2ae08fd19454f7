#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

/// A tank's shell, with a sound source, a box collider and a body. It hits once; its template must end it.
class Shell : public Component {
public:
    Template ExplosionParticle;
    SoundPtr ShellExplosion;
    SoundPtr TankExplosion;  ///< On a tank, an objective or the player's side.
    Ref<Object> firedBy;     ///< The tank whose cannon fired it.
    Vec3 firedFrom;

private:
    // Each returns whether the hit deserves `TankExplosion`.
    virtual bool EnterTrigger(Object& struck) = 0;
    virtual bool Collide(Object& struck) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;

    void Explode(bool onTarget);

    bool spent_ = false;
};

/// The player's. Entering a tank's trigger wrecks the tank; striking a solid tank part takes two shells.
class ShellScript final : public Shell {
    bool EnterTrigger(Object& struck) override;
    bool Collide(Object& struck) override;
};

/// The enemy's.
class EnemyShellScript final : public Shell {
public:
    void BloodEffect();
    void DisableBloodEffect();

private:
    bool EnterTrigger(Object& struck) override;
    bool Collide(Object& struck) override;
    void OnDestroyed() override;

    void HurtPlayer(float damage);
};

}  // namespace bw
