#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CharacterStats;
class CommonBehavior;
class EnableOrDisableWhenSeenByCamera;
class EnemyAI;
class PathAgent;

namespace AI {

/// Bends a soldier's trunk, head and arms toward what he looks at. It also decides whether he is on
/// screen and near enough to be stepped every frame.
class IKHandler final : public Component {
public:
    float bodyWeight = 0.8f;
    float headWeight = 1;
    float clampWeight = 1;
    bool disableRH = false;
    bool disableLH = false;
    Ref<EnableOrDisableWhenSeenByCamera> SeenByCamera;

    /// Once it is set, "DisableIK" is no longer read; the brain or the attack clears it.
    bool disableIK = false;

    // From the weapon in his hands. A goal that is missing is switched off.
    Ref<Object> weaponHolder;
    Ref<Object> overrideLookTarget;
    Ref<Object> rightHandIkTarget;
    Ref<Object> rightHandIKRotation;
    Ref<Object> rightElbowTarget;
    Ref<Object> leftHandIkTarget;
    Ref<Object> leftElbowTarget;
    bool LHIK_dis_notAiming = false;  ///< The left hand has no goal with this weapon.

    float lookWeight = 1;
    float targetWeight = 0;
    float rightHandIkWeight = 0;
    float leftHandIKweight = 0;

    Ref<Object> aimHelperRS;  ///< The smoothed aim point.
    Ref<Object> lh_helper;    ///< Where the left hand's goal was at the last step.

    void Init();
    void Tick();
    void HandleShoulders();
    void AimWeight();
    void HandleRightHandIKWeight();
    void HandleLeftHandIKWeight();
    void HandleShoulderRotation();

private:
    void OnIkPass(int layer) override;
    void OnDestroyed() override;

    bool IsOnScreen() const;
    bool CanAim() const;
    void UpdatePriority();

    Ref<AnimationController> anim;
    Ref<CharacterStats> states;
    Ref<EnemyAI> enAI;
    Ref<PathAgent> agent;
    Ref<CommonBehavior> commonBehavior;
    Ref<Object> rightShoulder;
};

}  // namespace AI
}  // namespace bw
