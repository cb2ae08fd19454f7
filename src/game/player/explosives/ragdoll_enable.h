#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class Collider;
class RigidBody;

/// Lets a gunner fall limp. His object has the sphere that shots find; his bones have the ragdoll's bodies.
class RagdollEnable final : public Component {
public:
    // Gathered at the start.
    std::vector<Ref<Collider>> rigColliders;
    std::vector<Ref<RigidBody>> rigRigidbodies;
    Ref<Object> HUD;  ///< His overhead display; optional.

    /// Takes him off his mount and his animation, and lets him fall.
    void EnableRagdoll();
    void EnableDeath();
    /// Brings the fallen body to rest. It stays dynamic, and so still follows whatever it lies on.
    void StopRagdoll();

private:
    void OnStart() override;
};

/// What every killer does to a gunner: his turret, two levels up, falls silent, he drops, is counted and
/// leaves the map. His body goes after a while.
void KillGunner(RagdollEnable& gunner);

}  // namespace bw
