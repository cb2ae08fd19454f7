/*
 * Moves the player's capsule from input that has already been gathered. The frame step refreshes
 * the eye position and heading, then the stance; the physics step reads the input, lets the other
 * parts settle speed, heights and lean, and ends by writing a velocity to the rigid body. The
 * order inside the physics step matters: ClimbOrSwim sets the gravity flag and vertical speed that
 * Propel then starts from, and it uses up the lift that ReadInput has looked at.
 */
#include "game/fpskit/rig/fps_rigid_body_walker.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/footsteps.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/rig/smooth_mouse_look.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kSwimLerpSpeed = 3;
constexpr float kSprintStrafeThreshold = 0.4f;
constexpr float kSteepestCrawlingPitch = 25;
/// The pitch, in degrees, at which he swims up or down at his full speed.
constexpr float kFullRisePitch = 48;
constexpr float kSinkingPitch = -15, kDivingPitch = -55;
constexpr float kDrownInterval = 1.75f;
constexpr float kSteeringAfterTakeOff = 0.45f;
constexpr float kTerminalSpeed = 500;
/// How briskly a gap below his feet is closed, so that he runs down stairs and does not fly over them.
constexpr float kGroundHug = 8;
// Minimum makes a contact take the lower of the two frictions, so 0.01 wins over any rougher
// surface; Maximum below lets the 1 win over any smoother one.
constexpr FrictionMaterial kGliding{0.01f, FrictionMaterial::Combine::Minimum};
constexpr FrictionMaterial kGripping{1, FrictionMaterial::Combine::Maximum};

}  // namespace

FPSRigidBodyWalker::FPSRigidBodyWalker() {
    SetStepOrder(KitOrder::Body);
}

void FPSRigidBodyWalker::OnEnabled() {
    capsule = Get<CapsuleShape>();
    // The lean object is optional, unlike CameraObj, which OnStart dereferences unchecked.
    if (leanObj) leanCol = leanObj->Get<CapsuleShape>();
}

void FPSRigidBodyWalker::OnStart() {
    FPSPlayerComponent = Get<FPSPlayer>();
    InputComponent = Get<InputControl>();
    RigidbodyComponent = Get<RigidBody>();
    SmoothMouseLookComponent = CameraObj->Get<SmoothMouseLook>();
    FootstepsComponent = CameraObj->Get<Footsteps>();
    staminaForSprintAmt = staminaForSprint;
    speed = walkSpeed;
    lowpos = object().position().y;
}

Vec3 FPSRigidBodyWalker::feet() const {
    // Works from the capsule's present centre and height: centred on the object with height 2, the
    // feet are 1 below it.
    return object().position() + kUp * (capsule->center().y - capsule->height() / 2);
}

Vec3 FPSRigidBodyWalker::moveDirection() const {
    return Normalized(object().DirectionToWorld({inputX, 0, inputY}));
}

WeaponBehavior& FPSRigidBodyWalker::weapon() const {
    return *FPSPlayerComponent->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
}

void FPSRigidBodyWalker::OnFrame() {
    capsuleCheckRadius = capsule->radius() * 0.9f;
    // With feet 1 below the object, height 2 and eyeHeight -0.4, the eyes come 0.6 above the
    // object.
    eyePos = feet() + kUp * (capsule->height() + eyeHeight);
    // Takes only the yaw from the camera, so looking up or down never tips the capsule.
    object().SetEuler({0, CameraObj->euler().y, 0});
    // While time is stopped or he is dead, the eye and heading above still follow, but the stance
    // is left alone.
    if (Clock::Scale() <= 0 || FPSPlayerComponent->hitPoints < 1) return;
    UpdateCrouch();
    UpdateProne();
    UpdateJump();
}

void FPSRigidBodyWalker::OnPhysicsStep() {
    ReadInput();
    LowerWeapon();
    // TestGround comes later in the step, so grounded here is what was settled before it.
    if (grounded && !jumping && !climbing) StepUp();
    TrackFall();
    UpdateSprint();
    UpdateStamina();
    UpdateSpeed();
    UpdateHeights();
    UpdateLean();
    ClimbOrSwim();
    TestGround();
    Drown();
    Propel();
    // Gliding keeps him from sticking to walls in the air; gripping holds him still on a slope he
    // can stand on.
    const bool slides = !grounded || rayTooSteep || (moving && lowerMoveFriction);
    capsule->material = slides ? kGliding : kGripping;
}

void FPSRigidBodyWalker::ReadInput() {
    const InputControl& input = *InputComponent;
    const float blend = (swimming ? kSwimLerpSpeed : InputLerpSpeed) * Clock::FrameTime();
    if (std::abs(input.moveY) <= input.deadzone) {
        inputY = 0;
    } else {
        // A sprint eases towards full -1 or 1 however lightly the stick is pushed; otherwise the
        // stick's own value is used at once.
        inputY = sprintActive ? Lerp(inputY, Sign(input.moveY), blend) : input.moveY;
    }
    // Must run before ClimbOrSwim, which resets lift_ to 0 in the same step.
    if (lift_ > 0) inputY = 1;
    inputX = input.moveX;
    // In a sprint, a sideways 0.3 becomes 0 and -0.5 becomes -1.
    if (sprintActive) inputX = std::abs(inputX) > kSprintStrafeThreshold ? Sign(inputX) : 0;

    const bool craning = prone && SmoothMouseLookComponent->inputY > kSteepestCrawlingPitch;
    if (craning || FPSPlayerComponent->restarting || FPSPlayerComponent->hitPoints < 1) inputX = inputY = 0;
    if (!climbing) StopAtObstacle();

    inputXSmoothed = Lerp(inputXSmoothed, inputX, blend);
    inputYSmoothed = Lerp(inputYSmoothed, inputY, blend);
    // Uses the unsmoothed input, so moving ends at once while the smoothed values are still dying
    // away.
    moving = inputX != 0 || inputY != 0;
    proneMove = prone && moving;
}

void FPSRigidBodyWalker::LowerWeapon() {
    const bool lowered = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
                         (holdingObject && lowerGunForHold);
    // hideWeapon still holds the last step's answer, so the throw and the pull are cancelled once,
    // as the weapon goes down.
    if (lowered && !hideWeapon) {
        FPSPlayerComponent->PlayerWeaponsComponent->EndOffhandThrow();
        weapon().CancelWeaponPull(false);
    }
    hideWeapon = lowered;
}

void FPSRigidBodyWalker::ClimbOrSwim() {
    RigidBody& body = *RigidbodyComponent;
    body.gravity = jumping || !(climbing || swimming);
    // Taken before the early return, so an unused lift does not linger into a later step.
    const float lift = std::exchange(lift_, 0);
    if (body.gravity) return;
    const float pitch = SmoothMouseLookComponent->inputY;
    // Climbing at speed 4, a pitch of 48 gives 4 * 0.25 + 0.2 = 1.2, a level look 0.2 and a pitch
    // of -48 gives -0.8.
    verticalSpeedAmt =
        climbing ? Clamp(climbSpeed * 0.25f * pitch / kFullRisePitch + 0.2f, -climbSpeed, climbSpeed)
                 : SwimRise(pitch);
    // Replaces the vertical speed outright: with no lift and no forward input it is 0, so he hangs
    // where he is.
    body.SetVelocity(Flat(body.velocity()) +
                     kUp * (lift + (InputComponent->moveY > 0.1f ? verticalSpeedAmt : 0)));
}

float FPSRigidBodyWalker::SwimRise(float pitch) const {
    // At swimSpeed 4, a pitch of 48 gives 5, a level look a slow rise of 1, and -12 is the balance
    // point; lower pitches sink him.
    const float rise = pitch / kFullRisePitch * swimSpeed + 1;
    // At the surface only a look steeper than -55 takes him under; any other pitch keeps him
    // level.
    if (!belowWater) return pitch < kDivingPitch ? rise : 0;
    const bool onBottom =
        pitch <= kSinkingPitch && Physics::CastSphere({object().position(), -kUp}, capsuleCheckRadius * 0.9f,
                                                      capsuleCastHeight, clipMask, Among::Solids);
    return onBottom ? 0 : rise;
}

void FPSRigidBodyWalker::Drown() {
    FPSPlayer& player = *FPSPlayerComponent;
    const float underWater = holdingBreath ? Clock::Now() - diveStartTime : 0;
    // Read before drowning is updated, so the gasp comes once, on the first step after he stops
    // holding his breath.
    if (drowning && !holdingBreath) player.otherfx->PlayOnce(player.gasp);
    // With 15 seconds of breath, drowning begins after 10 and damage after 15, then again every
    // 1.75.
    drowning = underWater > holdBreathDuration / 1.5f;
    if (underWater > holdBreathDuration && Clock::Now() > drownTime_ + kDrownInterval) {
        drownTime_ = Clock::Now();
        player.ApplyDamage(drownDamage);
    }
}

void FPSRigidBodyWalker::Propel() {
    RigidBody& body = *RigidbodyComponent;
    const bool inControl = FPSPlayerComponent->hitPoints >= 1 && !FPSPlayerComponent->restarting;
    if (!inControl) SmoothMouseLookComponent->SetEnabled(false);

    Vec3 velocity = body.velocity();
    // Past the steering time in the air, or without control, the sideways velocity is left as it
    // is, so he keeps his momentum.
    if (inControl && (grounded || climbing || swimming || Clock::Now() < airTime + kSteeringAfterTakeOff)) {
        const float pace = speed * limitStrafeSpeed * crouchSpeedAmt * proneSpeedAmt * zoomSpeedAmt;
        Vec3 wanted =
            object().DirectionToWorld({inputXSmoothed * speedAmtX, 0, inputYSmoothed * speedAmtY}) * pace;
        const bool afoot = grounded && body.gravity && !jumping;
        if (afoot && rayTooSteep && !stepping()) {
            // The normal points out of the slope, so a negative product means he is pushing
            // uphill; walking down or along it is not altered.
            if (Dot(wanted, groundNormal_) < 0) wanted = Across(wanted, Flat(groundNormal_));
        } else if (afoot && moving && !stepping()) {
            // Follows the slope and closes the gap as well: a gap of 0.05 adds a downward speed of
            // 0.4.
            const float rise = Across(wanted, groundNormal_).y - groundGap_ * kGroundHug;
            velocity.y = MoveToward(velocity.y, rise, jumpSpeed);
        }
        const auto most = static_cast<float>(maxVelocityChange);
        // Each axis changes by at most maxVelocityChange a step, so with 5 a start from rest to 9
        // takes two steps.
        velocity.x = MoveToward(velocity.x, wanted.x, most);
        velocity.z = MoveToward(velocity.z, wanted.z, most);
    }
    // Applies even without control; the upward limit is far tighter than the downward one.
    velocity.y = Clamp(velocity.y, -kTerminalSpeed, verticalSpeedLimit);
    body.SetVelocity(velocity);
}

}  // namespace bw
