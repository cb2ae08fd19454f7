#pragma once

#include <functional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace bw {

class AIR;
class RemoveBody;
class RigidBody;

/// A kit soldier's body: his hit points, his answer to whoever hurts him, and his death, as a ragdoll when
/// his bones carry more than one body, or else by a corpse made from `deadReplacement`.
class CharacterDamage final : public Component {
public:
    std::vector<std::function<void()>> onDie;  ///< Each runs once, at his death.
    Ref<AIR> AIComponent;
    Ref<RemoveBody> RemoveBodyComponent;
    float hitPoints = 100;
    float initialHitPoints = 0;  ///< Taken from `hitPoints` when enabled.
    float attackForce = 2.75f;   ///< Of the push that the struck part gets at a ragdoll death.
    Template gunItem;            ///< The pickup his gun becomes when he falls.
    Ref<Object> gunObj, gunInst;
    Vec3 gunItemRotation{0, 180, 180};  ///< Degrees.
    std::vector<Ref<RigidBody>> bodies;
    bool ragdollActive = false, ragdollState = false;
    Template deadReplacement;
    Ref<Object> dead;
    SoundPtr dieSound;
    bool notParent = false;  ///< A replacement death removes his parent instead of himself.
    bool removeBody = false;
    float bodyStayTime = 15, gunStayTime = -1;
    float sloMoDeathChance = 0;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f, sloMoBackstabTime = 0.9f;
    Vec3 attackerPos2, attackDir2;
    bool explosionCheck = false;
    LayerMask raymask;
    Ref<Object> myTransform;

    void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Ref<Object> attacker, bool isPlayer,
                     bool isExplosion, Ref<RigidBody> hitBody, float bodyForce);

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;

    void Retaliate(Ref<Object> attacker, bool isPlayer);
    void LeaveRegisters();
    void Die();
    void RagDollDie(Ref<RigidBody> hitBody);
    Routine ApplyForce(Ref<RigidBody> hitBody);
    void PushCorpse(Object& corpse);
    void StartCorpseTimer();
    void SwitchRagdoll();
};

/// Gives `destination` and the children of the same names the world poses of `source` and its children.
void CopyTransformsRecurse(const Object& source, Object& destination);

}  // namespace bw
