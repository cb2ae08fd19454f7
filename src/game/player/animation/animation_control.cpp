/*
 * Copies the player's state into animation parameters at every fixed tick and drives a dive from
 * take-off to landing. GoAirborne starts the flight, JumpingLogic pushes the body once and later
 * probes for the ground, and Land restores normal movement and asks the buttons to get him up.
 * Init has to run first, as it fetches the components that the ticks use without a test.
 */
#include "game/player/animation/animation_control.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/player/hud/button_controller.h"
#include "game/player/movement/player_control.h"
#include "game/player/state_manager.h"

namespace bw {
namespace {

constexpr float kFacingPointDistance = 200;
constexpr float kAimDamping = 0.1f;
constexpr float kLiftOffSeconds = 0.5f;
constexpr float kLiftOffReach = 1.5f;
constexpr float kLiftOffImpulse = 600;
constexpr float kLandingProbeLength = 0.3f;

}  // namespace

void AnimationControl::Init() {
    Instance = this;
    anim = Get<AnimationController>();
    cam = Camera::Main()->object();
    rigidBody = Get<RigidBody>();
    State = Get<StateManager>();
}

void AnimationControl::FixedTick() {
    FindAngles();
    // State->OnGround is true during the flight: GoAirborne sets it and NormalPosition clears it.
    // That is why it also feeds "onAir" below.
    if (State->OnGround) JumpingLogic();
    State->Aimming = anim->Flag("Aimming");
    anim->Set("onAir", State->OnGround);
    anim->Set("Cover", State->inCover);
    anim->Set("CoverDirection", static_cast<float>(State->coverDirection));
    anim->Set("CrouchToUpAim", State->crouchCover);
    anim->Set("Stance", State->stance);
    anim->Set("AimAtSides", State->aimAtSides);
}

/// Tells the animation which way he faces, as the camera sees it.
void AnimationControl::FindAngles() {
    if (!anim->Flag("OnGround")) return;
    // The point lies so far ahead that the camera's own offset from the player hardly matters. If
    // he faces where the camera looks, z is near 1 and x near 0; side-on to it, x is near 1 or -1
    // and z near 0.
    const Vec3 ahead = object().position() + object().forward() * kFacingPointDistance;
    const Vec3 facing = Normalized(cam->DirectionToLocal(ahead - cam->position()));
    anim->Damp("AimFront", facing.z, kAimDamping, Clock::FrameTime());
    anim->Damp("AimSides", facing.x, kAimDamping, Clock::FrameTime());
}

void AnimationControl::JumpingLogic() {
    airTimer += Clock::FrameTime();
    const Vec3 position = object().position();
    // For the first half second there is no probe, since it would find the ground he is just
    // leaving.
    if (airTimer >= kLiftOffSeconds) {
        if (Physics::CastRay({position, -kUp}, kLandingProbeLength)) Land();
        return;
    }
    rigidBody->drag = 0;
    if (!std::exchange(storeTargetUpDis, true)) {
        // Forward and up count equally, which gives a climb of 45 degrees. The push below happens
        // in the same step and normalizes the distance away, so its 600 split into about 424
        // forward and 424 up.
        targetUpDistance = position + (object().forward() + kUp) * kLiftOffReach;
    }
    if (!std::exchange(AddJumpForce, true)) {
        rigidBody->Push(Normalized(targetUpDistance - position) * kLiftOffImpulse, PushMode::Impulse);
    }
}

void AnimationControl::Land() {
    ButtonController& buttons = *ButtonController::Instance;
    PlayerControl::Instance->ResetFollowPoints();
    buttons.DeactiveAutoTarget();
    if (!buttons.TImeSlowButtonPressed) buttons.EndTimeSlowFunction();
    NormalPosition();
    buttons.GetUp();
}

void AnimationControl::GoAirborne() {
    State->OnGround = true;
}

// Also readies the next dive: with the timer or the two once-only flags left as they were, it
// would get no push.
void AnimationControl::NormalPosition() {
    State->OnGround = false;
    State->Aim = true;
    airTimer = 0;
    rigidBody->drag = PlayerControl::kDrag;
    storeTargetUpDis = AddJumpForce = false;
}

}  // namespace bw
