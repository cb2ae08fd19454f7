#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/object.h"

namespace bw {

class CharacterStats;

/// The takedown with fists and feet, of a soldier who has a target when he comes within reach. It is on a
/// child of the player, whose trigger is that reach.
class MeleeAttack final : public Component {
public:
    // Where the player stands, in the victim's axes.
    static inline const Vec3 kPunchPlace{0.2f, 0, 1};
    static inline const Vec3 kKickPlace{0.4f, 0, 1.4f};

    static inline Ref<MeleeAttack> Instance;

    Ref<Object> MeleeAttackButton;
    Ref<Object> Target;       ///< The soldier on offer, and then the victim.
    bool StartMeele = false;  ///< There has been a takedown in this level.

    static bool IsRunning() { return Instance && Instance->running_; }

    void MeeleAttackButtonFunc();
    void KickAdjusPos();
    void RotateTowardsTarget();
    /// Gives the controls back; harmless when no takedown runs.
    void DeactiveMeeleAttack();
    void StealthAnimationStart();
    void StealthAnimationEnd();

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Offer(Ref<Object> soldier);
    void Fell(CharacterStats& victim);
    void DisableEnemy();
    void ActiveWeapon();

    bool running_ = false;
};

// These ride on the player's states.

/// On each kick.
class MeeleKickPosAdjust final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

/// On the last state.
class MeelePlayerAnimComplete final : public StateBehaviour {
    void OnEntry(AnimationController& controller) override;
    void OnExit(AnimationController& controller) override;
};

class MeeleRotateTowardsPlayer final : public StateBehaviour {
    void OnUpdate(AnimationController& controller) override;
};

}  // namespace bw
