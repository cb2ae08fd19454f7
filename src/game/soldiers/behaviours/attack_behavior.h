#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/soldiers/behaviours/cover_position.h"

namespace bw {

class AnimationController;
class CharacterStats;
class EnemyAI;
class ParticleEmitter;
class PlayerHealth;
class SoundSource;
namespace AI {
class IKHandler;
}

/// How a soldier fights: he chooses between cover and open ground, takes a slot, and fires bursts.
class AttackBehavior final : public Component {
public:
    /// Orders objects by their distance from a reference.
    struct ObjectDistanceComparer {
        Ref<Object> referenceObject;

        /// -1 when `x` is the nearer, 1 when `y` is, else 0.
        int Compare(const Object& x, const Object& y) const;
    };

    /// How far, in metres along each axis, a bullet may stray at its target. Set by the difficulty.
    static inline float baseOffset = 3;

    float attackRate = 0.5f;          ///< Seconds of aiming in the open before a burst.
    float shootRate = 0.3f;           ///< Seconds between the shots of a burst.
    float coverAttackRate = 3;        ///< Seconds down in cover between bursts.
    float delayTillNewBehaviour = 3;  ///< Seconds without sight before a calm soldier gives up.
    int maxTries = 3;                 ///< Searches for cover beyond the first.

    // From the weapon in his hands.
    Ref<AnimationController> modelAnim;
    std::vector<Ref<ParticleEmitter>> muzzleFire;
    Ref<SoundSource> audioSource;

    bool startShooting = false;  ///< A burst is under way.
    int timesToShoot = 0;
    int timesShot = 0;

    bool findCoverPositions = false;  ///< This search has been made.
    bool validCover = false;
    std::vector<Ref<Object>> coverPositions;   ///< The candidates of the last search.
    std::vector<Ref<Object>> ignorePositions;  ///< Covers that he once found full.
    CoverSlot targetCoverPosition;             ///< What the last search chose.
    CoverSlot currentCoverPosition;            ///< What he runs to or holds.

    void Init();
    /// The first sound source on or below the soldier; also before Init.
    Ref<SoundSource> LinkAudioSource();

    // One step of a state of the brain.
    void HasTargetBehaviour();
    void DecideAttackBehaviorByStats();
    void AttackBehaviour();
    void AttackFromCover();
    void CoverBehavior();

    void ShootingBehaviour();

    void FindCover();
    /// The nearest to him first.
    void SortPosition(std::vector<Ref<Object>>& positions) const;
    void ReEvaluateCover();
    /// Frees his slot, if he has one, and offers its cover to the player again.
    void LeaveCover();

    /// One bullet arrives. Only the player stops it, or the fifth obstacle.
    void BulletHit();
    /// Despite its name: whether he stands behind the player.
    bool CheckingEnemyShootingFromFrontOrNot() const;
    void BloodEffect();
    void DisableBloodEffect();

private:
    CharacterStats& record() const;
    void BeginBurst();
    void WaitInCover();
    void FireFromCover();
    void PickCoverRates();
    void CollectCovers(Vec3 target);
    void HitPlayer(const Object& player);
    void Wound(PlayerHealth& health, float damage);

    Ref<EnemyAI> enAI_main;
    Ref<AI::IKHandler> ikHandler;
    float attackRateRef = 0;
    float attackR = 0;     ///< Time since the last burst.
    float shootR = 0;      ///< Time since the last shot.
    float _delayAnim = 0;  ///< Time since he rose from cover.
    float _timerTillNewBehaviour = 0;
    int _curTries = 0;
    bool DecidePosition = true;  ///< He has yet to kneel for this attack in the open.
    bool randomCoverAtackrateDecide = true;
};

}  // namespace bw
