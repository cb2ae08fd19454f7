/*
 * Both triggers rewrite the walker's climbing flags in each physics step while he is inside and
 * clear them as he leaves; colliders without a walker are ignored.
 */
#include "game/fpskit/world/climbing.h"

#include "engine/physics/shapes.h"
#include "engine/scene/clock.h"
#include "game/fpskit/rig/input_control.h"
#include "game/fpskit/world/player_body.h"

namespace bw {
namespace {

constexpr float kNoJumpAfterLadder = 0.25f;

}  // namespace

void Ladder::OnTriggerStay(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = WalkerOf(other);
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    if (std::abs(walker->inputY) < 0.1f && other.Get<InputControl>()->crouchHold) walker->crouchState = false;
}

void Ladder::OnTriggerExit(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = WalkerOf(other);
    if (!walker) return;
    walker->climbing = walker->jumpBtn = walker->noClimbingSfx = false;
    // This time lies a quarter of a second ahead: leaving at 10.0 writes 10.25.
    walker->landStartTime = Clock::Now() + kNoJumpAfterLadder;
}

void EdgeClimbTrigger::OnTriggerStay(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = WalkerOf(other);
    if (!walker) return;
    walker->Lift(upwardPullForce);
    walker->climbing = walker->noClimbingSfx = walker->grounded = true;
    walker->jumpBtn = false;
}

void EdgeClimbTrigger::OnTriggerExit(Collider& other) {
    const Ref<FPSRigidBodyWalker> walker = WalkerOf(other);
    if (!walker) return;
    walker->climbing = walker->noClimbingSfx = false;
    // Switching the box off here, not in the stay handler, lets the pull act until he has left the
    // box.
    Get<BoxShape>()->SetEnabled(false);
}

}  // namespace bw
