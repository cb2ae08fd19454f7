#pragma once

#include <vector>

#include "engine/scene/object.h"

// A figure with a ragdoll that a bullet can knock over. All three components go on its root.
namespace bw {

class AnimationController;
class RigidBody;

class EnemyAnimationController final : public Component {
public:
    void DisableAnimator();

private:
    void OnCreate() override;

    Ref<AnimationController> animator;
};

/// Holds the bodies below it still until it is told otherwise, or the space bar is pressed.
class RagdollController final : public Component {
public:
    void EnableRagdoll() { SetLimp(true); }
    void DisableRagdoll() { SetLimp(false); }

private:
    void OnCreate() override { DisableRagdoll(); }
    void OnFrame() override;

    void SetLimp(bool limp);

    std::vector<Ref<RigidBody>> bodies_;
};

class EnemyController final : public Component {
public:
    /// `shotRB`, the limb that was hit, may be none.
    void OnEnemyShot(Vec3 shootDirection, Ref<RigidBody> shotRB);
    void StopAnimation() { animationController->DisableAnimator(); }

private:
    void OnCreate() override;

    Ref<EnemyAnimationController> animationController;
    Ref<RagdollController> ragdollController;
};

}  // namespace bw
