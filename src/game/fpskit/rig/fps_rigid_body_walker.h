#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"

namespace bw {

class CameraControl;
class CapsuleShape;
class Footsteps;
class FPSPlayer;
class InputControl;
class RigidBody;
class SmoothMouseLook;
class SphereShape;
class WeaponBehavior;

/// The first-person player's body: a capsule that walks, sprints, crouches, crawls, leans, jumps, climbs
/// and swims. Its object stands at the middle of the standing capsule, whatever the stance, and heights
/// are counted from there. Ladders and water set its flags from outside.
class FPSRigidBodyWalker final : public Component {
public:
    enum class sprintType { hold, toggle, both };  // NOLINT(readability-identifier-naming): its given name

    Ref<Object> mainObj;    ///< The template's root, while there is one.
    Ref<Object> CameraObj;  ///< The main camera's parent.
    Ref<Object> PlayerCharacterObj;
    Ref<CapsuleShape> capsule;
    Ref<SphereShape> sphereCol;  ///< Keeps the weapon out of walls when one camera draws everything.
    Ref<Footsteps> FootstepsComponent;
    LayerMask clipMask;  ///< What he stands on and bumps into.
    SoundPtr landfx;

    float inputX = 0, inputY = 0;
    float inputXSmoothed = 0, inputYSmoothed = 0;
    float InputLerpSpeed = 12;
    bool moving = false;

    float walkSpeed = 4, sprintSpeed = 9, swimSpeed = 4, climbSpeed = 4;
    float jumpSpeed = 4;  ///< Also the height of a jump, in metres.
    float speed = 0;
    float moveSpeedMult = 1;
    int maxVelocityChange = 5;
    float diagonalStrafeAmt = 0.7071f;
    float backwardSpeedPercentage = 0.6f, strafeSpeedPercentage = 0.8f;
    float crouchSpeedPercentage = 0.55f, proneSpeedPercentage = 0.45f, zoomSpeedPercentage = 0.6f;
    bool zoomSpeed = false;  ///< The sights are up, and slow him.

    bool allowSprinting = true;
    sprintType sprintMode = sprintType::both;
    float sprintDelay = 0.4f;
    bool limitedSprint = true, sprintRegenWait = true;
    float sprintRegenTime = 3;
    float staminaForSprint = 5, staminaForSprintAmt = 0;  ///< Seconds: in all, and left.
    bool staminaDepleted = false, catchBreathSound = true;
    bool forwardSprintOnly = true, sprintReload = false, jumpCancelsSprint = false;
    bool canRun = true;  ///< He is sprinting now.
    bool sprintActive = false;
    bool cancelSprint = false;  ///< Set it to break off a sprint.
    float sprintStopTime = -8;

    bool allowProne = true, allowJumping = true, allowCrouch = true, allowLeaning = true;
    bool crouched = false, prone = false, proneMove = false;
    bool crouchRisen = true, proneRisen = true;  ///< The eye is back up from that stance.
    bool crouchState = false;                    ///< The crouch button has been acted on.
    float crouchDelay = 0.57f, proneDelay = 0.8f;
    float midPos = 0.9f;  ///< The height that the camera makes for.
    float camDampSpeed = 0.1f;
    float standingCamHeight = 0.89f, crouchingCamHeight = 0.45f, proneCamHeight = -0.2f;
    float standingCapsuleheight = 2, crouchingCapsuleHeight = 1.25f;
    float capsuleCastHeight = 0.75f, capsuleCastDist = 0.4f, rayCastHeight = 2.6f;
    float capsuleCheckRadius = 0.5f;
    float eyeHeight = -0.4f;  ///< Of the mouth and eyes, from the top of the capsule.
    float playerHeightMod = 0;
    Vec3 eyePos;

    float leanDistance = 0.75f, standLeanAmt = 1, crouchLeanAmt = 1;
    float leanAmt = 0, leanPos = 0;  ///< Metres to the right: wanted, and reached.
    Ref<Object> leanObj;
    Ref<CapsuleShape> leanCol;

    bool lowerGunForClimb = true, lowerGunForSwim = true, lowerGunForHold = true;
    bool hideWeapon = false, holdingObject = false;
    float dropTime = -8;

    int slopeLimit = 40;
    float maxStepHeight = 0.8f, stepHeight = 0.17f, stepDelay = 0.1f;
    float cameraSmoothSpeedAmt = 0.15f;  ///< The camera's smoothing time while it catches up with a step.
    float verticalSpeedLimit = 9;
    bool lowerMoveFriction = true;
    bool grounded = false, rayTooSteep = false, capsuleTooSteep = false;
    bool playerParented = false, parentState = false;  ///< He rides a lift or a platform.

    bool jumping = false, jumpingAnims = true;
    bool jumpBtn = true;  ///< The jump button is armed.
    float jumpTimer = -8, landStartTime = -8;
    float airTime = 0;  ///< When he left the ground.
    float antiBunnyHopFactor = 0.35f;
    float fallingDistance = 0;
    float fallDamageThreshold = 5.5f, fallDamageMultiplier = 2;

    bool climbing = false, noClimbingSfx = false;
    float verticalSpeedAmt = 4;
    bool inWater = false, swimming = false, belowWater = false, canWaterJump = true;
    bool holdingBreath = false, drowning = false;
    float swimStartTime = 0, diveStartTime = 0;
    float holdBreathDuration = 15, drownDamage = 7;

    FPSRigidBodyWalker();

    void CalculateFallingDamage(float distance);
    /// Adds to his speed of climbing in the next physics step, and has him press forward in it.
    void Lift(float metresPerSecond) { lift_ = metresPerSecond; }
    /// Puts him elsewhere, at rest, and forgets any fall.
    void Teleport(Vec3 position);
    /// The lowest point of the capsule, in the world.
    Vec3 feet() const;
    /// A step has just lifted him.
    bool stepping() const;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    // walker_stance.cpp
    void UpdateCrouch();
    void UpdateProne();
    void UpdateJump();
    bool HasHeadroom() const;
    void UpdateHeights();
    void UpdateLean();

    // walker_sprint.cpp
    void UpdateSprint();
    bool SprintIsInterrupted() const;
    void UpdateStamina();
    void UpdateSpeed();

    // walker_ground.cpp
    void TestGround();
    void StopAtObstacle();
    void StepUp();
    void TrackFall();
    void PlayLanding();
    bool UnderFoot(Vec3 point) const;
    void Ride(Ref<Object> platform);

    // fps_rigid_body_walker.cpp
    void ReadInput();
    void LowerWeapon();
    void ClimbOrSwim();
    float SwimRise(float pitch) const;
    void Drown();
    void Propel();
    Vec3 moveDirection() const;
    WeaponBehavior& weapon() const;

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<RigidBody> RigidbodyComponent;

    float limitStrafeSpeed = 1;
    float crouchSpeedAmt = 1, proneSpeedAmt = 1, speedAmtX = 1, speedAmtY = 1, zoomSpeedAmt = 1;
    float sprintStart = -2;
    bool sprintButtonDown_ = false;
    bool proneState = false;
    float crouchTime_ = -8, proneTime_ = -8;
    float leanVelocity_ = 0;
    float stepTime_ = -8;
    float lift_ = 0;
    Vec3 groundNormal_ = kUp;
    float groundGap_ = 0;  ///< From the feet down to the ground, while grounded.
    bool falling_ = false;
    float fallStartLevel_ = 0;
    float lowpos = 0;
    float drownTime_ = -8;
};

}  // namespace bw
