#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace bw {

class AIR;
class RigidBody;

/// One part of a kit soldier's body, on layer 13: it hands damage on to his CharacterDamage, the player's
/// multiplied, and plays a head shot's sound once.
class LocationDamage final : public Component {
public:
    Ref<AIR> AIComponent;  ///< Must be set.
    float damageMultiplier = 1;
    float damageForce = 2.75f;
    SoundPtr headShot;  ///< A part with this clip is a head.
    bool headShotState = false;
    float sloMoKillChance = 0, sloMoTime = 0.9f;
    Ref<Object> myTransform;
    Ref<RigidBody> thisRigidBody;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Ref<Object> attacker, bool isPlayer,
                     bool isExplosion);

private:
    void OnEnabled() override;
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace bw
