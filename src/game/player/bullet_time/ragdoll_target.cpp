/*
 * Makes an animated figure go limp when it is shot: EnemyController stops the animator, frees the
 * ragdoll's bodies and pushes the limb that was hit.
 */
#include "game/player/bullet_time/ragdoll_target.h"

#include "engine/animation/animation_controller.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace bw {
namespace {

constexpr float kShotImpulse = 100;

}  // namespace

void EnemyAnimationController::OnCreate() {
    animator = Get<AnimationController>();
}

void EnemyAnimationController::DisableAnimator() {
    animator->SetEnabled(false);
}

void RagdollController::OnFrame() {
    if (Input::Pressed(Key::Space)) EnableRagdoll();
}

void RagdollController::SetLimp(bool limp) {
    // The bodies are gathered on the first call and kept, so limbs added later are not switched.
    if (bodies_.empty()) bodies_ = object().GetAllInTree<RigidBody>();
    for (const Ref<RigidBody>& body : bodies_) body->SetKinematic(!limp).interpolate = limp;
}

void EnemyController::OnCreate() {
    animationController = Get<EnemyAnimationController>();
    ragdollController = Get<RagdollController>();
}

void EnemyController::OnEnemyShot(Vec3 shootDirection, Ref<RigidBody> shotRB) {
    StopAnimation();
    ragdollController->EnableRagdoll();
    // Comes after EnableRagdoll because an impulse does not move a kinematic body.
    if (shotRB) shotRB->Push(Normalized(shootDirection) * kShotImpulse, PushMode::Impulse);
}

}  // namespace bw
