#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace bw {

class AnimationController;
class CapsuleShape;
class CoverPositionPlayer;
class StateManager;

/// Moves the player's soldier: a body pushed relative to the camera, and slid along cover.
/// `Instance` is the game's handle on the player.
class PlayerControl final : public Component {
public:
    static inline Ref<PlayerControl> Instance;

    /// It rides on a vehicle, and is only that handle.
    bool Car = false;
    float speed = 0.8f;  ///< Strength of the push: 0.15 walks, 0.33 runs.
    float turnSpeed = 5;
    float coverAcceleration = 0.6f;
    float coverMaxSpeed = 2;
    FrictionMaterial zfriction;  ///< While the stick is pushed.
    FrictionMaterial mfriction;  ///< While it is not.
    Ref<Object> RaycastPos;      ///< Where the ground probe starts.
    Ref<Object> RightHandPos;
    Ref<Object> BloodEffect;  ///< The flash on the screen when he is hit.

    Ref<RigidBody> rigidBody;
    Ref<CapsuleShape> capCol;
    Ref<AnimationController> anim;
    // The stick, as the input handler passes it on.
    float horizontal = 0;
    float vertical = 0;
    bool OnSurface = false;

    void Init();
    void SetupAnimator();
    void Tick();
    void FixedTick();
    void HandleFriction();
    void RotateWhileAimingOrMoving(float angle, Vec3 dir);
    void FindDirectionToJumpTo();
    void DefaultDrag();
    /// Puts the camera's two follow points, children 0 and 1, back at his shoulder.
    void ResetFollowPoints();

    void SearchForCover();
    /// Leaves the cover when the stick asks for that.
    void GetOutOfCover();
    void LeaveCover();
    void HandleCoverMovement();
    void DoVault();

    static constexpr float kMass = 80;
    static constexpr float kDrag = 4;

private:
    void OnStart() override { Instance = this; }
    void OnContactStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void OfferHealthWhenLow();
    void DrainSlowMotionGauge();
    void MoveFreely();
    void Push();
    void ProbeGround();
    void SetOnSurface(bool onSurface);
    void TurnTo(Vec3 direction, float rate);
    Vec3 StickInWorld() const;

    void ReleaseCover();
    Routine ClearIgnoreList();

    Ref<Object> cam;
    Ref<StateManager> State;
    bool rotateToLookCamDirection = false;  ///< A pivot turn is under way.
    float targetTurnAmount = 0;
    float curTurnAmount = 0;
    float currentHorizontal = 0;
    float currentVertical = 0;
    float targetHorizonatal = 0;
    float t = 0;  ///< How long the stick has asked for a vault; 1 is enough.
    std::vector<Ref<CoverPositionPlayer>> ignoreCover;
};

}  // namespace bw
