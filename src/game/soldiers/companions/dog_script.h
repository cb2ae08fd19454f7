#pragma once

#include "game/soldiers/companions/follower.h"

namespace bw {

class CharacterStats;
class ParticleEmitter;

/// The dog: it follows the player and, when sent, runs at a soldier, bites him and kills him. The player's
/// hub steps it. Besides a follower's clips it has "Attack" and "Attack Jump".
class DogScript final : public Follower {
public:
    static inline Ref<DogScript> Instance;

    float AttackRunSpeed = 4.5f;
    Ref<ParticleEmitter> BloodEffect;
    /// `Target` is an enemy. A killer who takes that man first clears `Target`.
    bool AttackMode = false;

    void AwakeInit();
    void Tick();

    void BloodEffectFunc();
    void AttackFunc();
    void KillEnemy();

private:
    /// The soldier it attacks, while he lives.
    Ref<CharacterStats> victim() const;
    void RunAt(CharacterStats& enemy);
    void Bite(CharacterStats& enemy);
    void CancelBite();
    void EndAttack();

    bool OnlyOnceSound = true;       ///< The bark is to come.
    bool OnlyOnceSound2 = true;      ///< The bite's sound is.
    bool OnlyOnceAttackFunc = true;  ///< The bite itself is.
};

}  // namespace bw
