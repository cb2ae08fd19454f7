/*
 * Calls Follow from the physics step, and finds the main camera and its pivot for the rigs built
 * on this.
 */
#include "game/player/camera/follow_target.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "game/common/tags.h"

namespace bw {

void FollowTarget::OnPhysicsStep() {
    if (autoTargetPlayer && !target) SetTarget(FindTagged(Tag::Player));
    // A target without a rigid body is not followed.
    const Ref<RigidBody> body = target ? target->Get<RigidBody>() : nullptr;
    if (body && !body->kinematic()) Follow(Clock::FrameTime());
}

void Pivot::OnCreate() {
    cam = FindTagged(kMainCameraTag);
    if (cam) pivot = cam->parent();
}

}  // namespace bw
