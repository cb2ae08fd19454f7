#pragma once

#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class IK_ShoulderHandler;
class StateManager;

/// Aims the player's arms, head and body at what the camera looks at, on top of the animation.
class IK_Handler_Player final : public Component {
public:
    static inline Ref<IK_Handler_Player> Instance;
    /// The left hand is on a weapon too.
    static inline bool TwoHandedWeapon = false;
    /// The arms hold the weapon by IK; otherwise the animation places them.
    static inline bool TargetWieghtInverse = false;

    Ref<Object> cam;
    LayerMask layer;        ///< What the look ray can hit.
    Ref<Object> debugCube;  ///< Optional; trails the look point.
    // The objects of the pivots in use. Call init after changing them.
    Ref<Object> RightShoulderIkHandler;
    Ref<Object> LeftShoulderIkHandler;
    float bodyWeight = 0.8f;
    float clampWeight = 1;
    Vec3 shoulderForwardDir = kForward;
    float ikSpeed = 0.4f;       ///< The rate of every blend here, per second.
    float default_ikSpeed = 0;  ///< `ikSpeed` from before a dive.
    float slerpSpeed = 2;
    bool ActiveIK = true;

    Vec3 curLookPos;
    float targetAimWeight = 0;
    float curAimWeight = 0;
    float inCovreLeftHand = 0;

    void Init();
    void init();
    void TempFunc();
    /// Uses the pivots of a weapon's holder: child 0 is the right, child 1 the left.
    void UsePivotsOf(const Object& holder);
    void FixedTick();
    void ZeroIKValues() { targetAimWeight = curAimWeight = 0; }
    /// Ends the getting up, and the dive's snapping aim, in half a second.
    void DefaultSpeed();
    void defaultSpeed();

private:
    void OnIkPass(int layer) override;

    Vec3 PickLookPoint() const;
    void TurnPivots(float blend);
    void BlendPivotPoses();
    bool MayAim() const;
    void HoldAimingPose();
    void HoldWeaponInCover();

    Ref<AnimationController> anim;
    Ref<IK_ShoulderHandler> rightShoulderIKbase;
    Ref<IK_ShoulderHandler> leftShoulderIKbase;
    Ref<StateManager> State;
    float curPosLerp = 0;
};

}  // namespace bw
