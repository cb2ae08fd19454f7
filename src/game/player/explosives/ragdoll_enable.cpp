/*
 * Turns an animated gunner into a limp body. The start gathers his colliders and bodies,
 * EnableRagdoll cuts him loose and hands them to physics, and StopRagdoll damps their spin four
 * seconds later. KillGunner wraps this in the turret's removal and the bookkeeping of a kill.
 */
#include "game/player/explosives/ragdoll_enable.h"

#include "engine/animation/animation_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/show.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/character_stats.h"
#include "game/soldiers/sentries/turret.h"

namespace bw {
namespace {

constexpr float kFallSeconds = 4;
constexpr float kRestingAngularDrag = 20;
constexpr float kGunnerCorpseSeconds = 14;

}  // namespace

void RagdollEnable::OnStart() {
    rigColliders = object().GetAllInTree<Collider>();
    rigRigidbodies = object().GetAllInTree<RigidBody>();
}

void RagdollEnable::EnableRagdoll() {
    Show(HUD, false);
    object().SetParent(nullptr);
    // A running animation would go on posing the bones, so it stops before EnableDeath makes their
    // bodies dynamic.
    if (const Ref<AnimationController> anim = Get<AnimationController>()) anim->SetEnabled(false);
    if (const Ref<SphereShape> sphere = Get<SphereShape>()) sphere->SetEnabled(false);
    EnableDeath();
}

void RagdollEnable::EnableDeath() {
    for (const Ref<RigidBody>& body : rigRigidbodies) body->SetKinematic(false);
    for (const Ref<Collider>& collider : rigColliders) collider->SetTrigger(false);
    Schedule(&RagdollEnable::StopRagdoll, kFallSeconds);
}

void RagdollEnable::StopRagdoll() {
    for (const Ref<RigidBody>& body : rigRigidbodies) body->angularDrag = kRestingAngularDrag;
}

void KillGunner(RagdollEnable& gunner) {
    using namespace EnemyKillBookkeeping;
    Object& figure = gunner.object();
    // Looked up before EnableRagdoll, which clears the parent and with it the way to the turret. A
    // figure with fewer than two levels above it has no mount, and the rest still runs.
    const Ref<Object> mount = figure.parent() ? figure.parent()->parent() : nullptr;
    if (mount) DestroyComponent(mount->Get<Turret>());
    gunner.EnableRagdoll();
    if (const Ref<CharacterStats> record = figure.Get<CharacterStats>()) {
        ObjectiveStep(*record);
        if (figure.layer() == Layer::CountedGunner) GunnerCounterStep(*record);
    }
    MinimapStep(figure, MinimapItems::MapElseRadar);
    // At 14 seconds this comes well after StopRagdoll, which is due at 4.
    Destroy(figure, kGunnerCorpseSeconds);
}

}  // namespace bw
