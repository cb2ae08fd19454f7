/*
 * Handles crouching, lying down, jumping and leaning, and fits the camera height and the capsule
 * to the stance. The crouch, prone and jump methods only set flags and times; UpdateHeights then
 * moves the eye and the capsule towards them over several frames. Crouched and prone exclude each
 * other, and rising from either needs headroom. Entering either one also cancels a sprint.
 */
#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/weapons/weapon_behavior.h"
#include "game/fpskit/weapons/weapon_pivot.h"

namespace bw {
namespace {

constexpr float kCrouchCameraDamping = 0.1f, kProneCameraDamping = 0.2f;
constexpr float kShortestJump = 0.1f;
constexpr float kEyeRate = 4, kCapsuleRate = 5;  ///< Metres a second.
constexpr float kProneShrink = 1.15f;
constexpr float kLeanSeconds = 0.1f;
constexpr float kLeanColliderHeight = 1.5f;

}  // namespace

bool FPSRigidBodyWalker::HasHeadroom() const {
    // Tests the space from the body's centre to where a standing head would be, whatever the
    // present stance. The slightly smaller radius leaves some clearance to walls beside him.
    const Vec3 head = feet() + kUp * (standingCapsuleheight - capsuleCheckRadius);
    return Physics::InCapsule(object().position(), head, capsuleCheckRadius * 0.9f, clipMask, Among::Solids)
        .empty();
}

void FPSRigidBodyWalker::UpdateCrouch() {
    if (!allowCrouch) return;
    const bool pressed = InputComponent->crouchHold && !crouchState;
    // Noted even when the press is refused below, so a press that comes too early is lost and the
    // button must be released first.
    crouchState = InputComponent->crouchHold;
    const bool toggles = pressed && !swimming && !climbing && Clock::Now() > crouchTime_ + crouchDelay;
    const bool mustRise = crouched && (sprintActive || climbing || swimming);
    // Without headroom nothing changes, not even crouchTime_, so a forced rise is tried again each
    // frame until there is room.
    if (!(toggles || mustRise) || (crouched && !HasHeadroom())) return;
    crouched = !crouched;
    if (crouched) {
        prone = false;
        cancelSprint = true;
    }
    crouchTime_ = Clock::Now();
    camDampSpeed = kCrouchCameraDamping;
}

void FPSRigidBodyWalker::UpdateProne() {
    if (!allowProne) return;
    const bool pressed = InputComponent->proneHold && !proneState;
    proneState = InputComponent->proneHold;
    // Unlike crouching, lying down or getting up by button needs ground underfoot.
    const bool toggles =
        pressed && grounded && !swimming && !climbing && Clock::Now() > proneTime_ + proneDelay;
    const bool mustRise = prone && (sprintActive || climbing || swimming);
    if (!(toggles || mustRise) || (prone && !HasHeadroom())) return;
    prone = !prone;
    if (prone) {
        crouched = false;
        cancelSprint = true;
    }
    proneTime_ = Clock::Now();
    camDampSpeed = kProneCameraDamping;
}

void FPSRigidBodyWalker::UpdateJump() {
    const float now = Clock::Now();
    FPSPlayer& player = *FPSPlayerComponent;
    if (InputComponent->jumpHold && (crouched || prone) && HasHeadroom()) {
        crouched = prone = false;
        // A fresh landStartTime makes him count as not rested, so the press that stands him up
        // does not also make him jump.
        crouchTime_ = proneTime_ = landStartTime = now;
    }
    // The ground test reaches below his feet and can still find ground just after take-off.
    // Without the 0.1 s the jump could end as it begins.
    if (jumping && (grounded || climbing || swimming) && now > jumpTimer + kShortestJump) {
        jumping = false;
        if (grounded) PlayLanding();
    }

    const bool rested = now > landStartTime + antiBunnyHopFactor;
    // The button must be seen released after the rest before another jump, so holding it down does
    // not make him hop.
    if (!InputComponent->jumpHold && rested) jumpBtn = true;
    // In shallow water a steep bottom does not prevent the jump.
    const bool footing = grounded && !belowWater && canWaterJump && !climbing &&
                         (inWater || !(rayTooSteep || capsuleTooSteep));
    const bool free = !crouched && !prone && !jumping && (!player.zoomed || weapon().canJumpZoom);
    if (!allowJumping || !InputComponent->jumpPress || !jumpBtn || !rested || !footing || !free) return;

    jumping = true;
    jumpBtn = false;
    jumpTimer = now;
    player.otherfx->PlayOnce(player.jumpfx);
    player.WeaponPivotComponent->PlayJumpAnim();
    player.mainCamTransform->Get<AnimationController>()->Trigger("CamJump");
    RigidBody& body = *RigidbodyComponent;
    // jumpSpeed is in effect a height: the speed that rises h against gravity g is the root of
    // 2gh. With 1.25 and a gravity of 10 that is 5 metres a second. The previous vertical speed is
    // dropped, so it cannot alter the jump.
    body.SetVelocity(Flat(body.velocity()) + kUp * std::sqrt(2 * jumpSpeed * Length(Physics::kGravity)));
}

void FPSRigidBodyWalker::UpdateHeights() {
    const float elapsed = Clock::FrameTime();
    // A dead player's eye sinks to the prone height, though his capsule keeps to its stance.
    const bool down = prone || FPSPlayerComponent->hitPoints < 1;
    midPos = MoveToward(midPos,
                        down       ? proneCamHeight
                        : crouched ? crouchingCamHeight
                                   : standingCamHeight,
                        kEyeRate * elapsed);
    const bool upright = midPos >= standingCamHeight;
    // Becomes false on crouching and true again only when the eye has reached standing height, so
    // it lags behind crouched. proneRisen also accepts a change from prone to crouched.
    crouchRisen = !crouched && (crouchRisen || upright);
    proneRisen = !prone && (proneRisen || crouched || upright);

    const float wanted = prone      ? crouchingCapsuleHeight / kProneShrink
                         : crouched ? crouchingCapsuleHeight
                                    : standingCapsuleheight;
    if (capsule->height() == wanted) return;
    capsule->SetHeight(MoveToward(capsule->height(), wanted, kCapsuleRate * elapsed));
    // Moves the centre down by half the lost height so that the feet stay put. At height 1 with a
    // standing height of 2, the centre is at -0.5 and the bottom still at -1.
    capsule->SetCenter(kUp * ((capsule->height() - standingCapsuleheight) / 2));
}

void FPSRigidBodyWalker::UpdateLean() {
    if (!allowLeaning) {
        leanAmt = leanPos = 0;
        if (leanCol) leanCol->SetEnabled(false);
        return;
    }
    if (leanDistance <= 0) return;

    const InputControl& input = *InputComponent;
    leanAmt = 0;
    // Holding both lean buttons cancels out, just like holding neither.
    if (input.leanLeftHold != input.leanRightHold && grounded && !prone && !sprintActive &&
        FPSPlayerComponent->hitPoints > 0 && Clock::SceneTime() > 0.5f) {
        const float side = input.leanRightHold ? 1 : -1;
        const float reach = leanDistance * (crouched ? crouchLeanAmt : standLeanAmt);
        const Vec3 low = object().position() + kUp * (crouched ? 0 : capsuleCheckRadius);
        const Vec3 high = object().position() + kUp * (capsule->height() / 2 - capsuleCheckRadius);
        // A lean that would touch something is dropped entirely, not shortened.
        if (!Physics::CastCapsule(low, high, capsuleCheckRadius * 0.8f, object().right() * side, reach,
                                  clipMask, Among::Solids)) {
            leanAmt = side * reach;
        }
    }
    // ReconfigureTemplate disables sphereCol in the two-camera setup, and it is then left where it
    // was.
    if (sphereCol && sphereCol->enabled() && sphereCol->center().x != leanAmt) {
        sphereCol->SetCenter({leanAmt, sphereCol->center().y, sphereCol->center().z});
    }
    // leanAmt jumps to its target at once and drives the colliders; leanPos follows it smoothly.
    leanPos = Spring(leanPos, leanAmt, leanVelocity_, kLeanSeconds, Clock::FrameTime());
    if (!leanCol) return;
    leanCol->SetEnabled(std::abs(leanAmt) > 0.1f);
    if (leanCol->enabled()) leanCol->SetHeight(crouched ? kLeanColliderHeight / 2 : kLeanColliderHeight);
}

}  // namespace bw
