#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CharacterStats;
class PathAgent;

/// Turns the requests in a soldier's record into orders for his agent and parameters of his animation.
class UnitControl final : public Component {
public:
    float stopDistance = 1;  ///< A move order ends this near to its goal.
    float walkSpeed = 1;
    float runSpeed = 2;
    float crouchSpeed = 0.8f;
    bool crouch = false;     ///< He walks at the crouching speed. The record's `crouch` sets his stance.
    float maxStance = 0.9f;  ///< Crouched.
    float minStance = 0.1f;  ///< Standing.

    bool moveToPosition = false;
    Vec3 destPosition;
    bool run = false;
    float targetStance = 0;
    float stance = 0;

    Ref<AnimationController> anim;
    Ref<PathAgent> agent;
    Ref<CharacterStats> charStats;

    void Init();
    void SetupAnimator();

    void Tick();
    void HandleSpeed();
    void HandleAiming();
    void HandleAnimation();
    void HandleStates();

private:
    void FollowMoveOrder();
    void Hold();
    bool IsAlly() const;
};

/// Raises "onAir" while the agent crosses an off-mesh link. The animation has to lower it.
class HandleOffMeshLinks final : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<PathAgent> agent;
    Ref<AnimationController> anim;
};

}  // namespace bw
