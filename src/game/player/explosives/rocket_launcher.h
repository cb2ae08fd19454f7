#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// A rocket in flight. It blows up on anything but the player's side, the default layer and a tank; tanks,
/// heavy guns and objective models it destroys by a direct hit.
class RocketLauncher final : public Component {
public:
    SoundPtr TankExplosion;
    bool OnlyOnceSound = true;  ///< The blast's sound may still play.
    bool OnlyOnce = true;       ///< It has not hit a heavy gun yet.

    /// The blast, centred on `col`. A rocket has only one.
    void KillAtRange(const Object& col);
    void SoundForAlertingOtherEnemies();
    void RemoveFromDogSigth(const Object& obj);
    void PlaySound();
    void BoolTrue() { OnlyOnceSound = true; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void Explode();
    void Kill(CharacterStats& victim);
    void HitHeavyGun(Object& gun);
    void PlayTankExplosion();

    bool exploded_ = false;
};

}  // namespace bw
