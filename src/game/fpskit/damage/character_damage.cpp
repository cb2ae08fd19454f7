/*
 * Wears down a soldier driven by an AIR brain and turns his death into a corpse. ApplyDamage may
 * first choose a new target through Retaliate, then lowers the hit points and stores the blow. At
 * zero, a body with at most one RigidBody goes to Die, which puts deadReplacement in its place,
 * while one with more goes to RagDollDie. That only switches the brain off and sets ragdollActive;
 * OnFrame frees the limbs, and ApplyForce pushes them shortly after. Both ways read the stored
 * blow, so it has to be written before they run.
 */
#include "game/fpskit/damage/character_damage.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/drawable.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "game/fpskit/damage/damage_zone.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_attack.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/pickups/pickups.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/fps_player.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/weapons/arrow_object.h"
#include "game/fpskit/weapons/player_weapons.h"
#include "game/fpskit/weapons/weapon_behavior.h"

namespace bw {
namespace {

constexpr float kRetaliateBelow = 0.65f;  ///< Share of full health under which a hit is answered.
constexpr float kBackstabFactor = 32;
constexpr float kPushCastRadius = 0.2f, kPushCastReach = 750;
constexpr float kBlastBelow = 2.5f;  ///< A blast's push comes from this far under its centre.
constexpr float kGunDropAhead = 0.45f;

// The routine belongs to the player's component rather than to this one, which Die may destroy
// moments later.
void StartBulletTime(const AIR& brain, float duration) {
    if (!brain.playerObj) return;
    if (const Ref<FPSPlayer> hub = brain.playerObj->Get<FPSPlayer>())
        hub->StartRoutine(&FPSPlayer::ActivateBulletTime, duration);
}

// Lets the player's capsule pass through the given colliders, so that a corpse cannot block or
// shove him.
void IgnoreCapsule(const std::vector<Ref<Collider>>& colliders, const AIR& brain) {
    if (!brain.FPSWalker || !brain.FPSWalker->capsule) return;
    for (const Ref<Collider>& collider : colliders) {
        if (collider) Physics::IgnorePair(*collider, *brain.FPSWalker->capsule);
    }
}

}  // namespace

void CharacterDamage::OnCreate() {
    if (!AIComponent) AIComponent = Get<AIR>();
    if (!RemoveBodyComponent) RemoveBodyComponent = Get<RemoveBody>();
    myTransform = object();
    // An empty mask counts as unset and becomes the soldier layer.
    if (raymask == LayerMask{}) raymask = LayerMask::Of({KitLayer::Soldier});
}

void CharacterDamage::OnEnabled() {
    // Full health is whatever hitPoints holds at this moment, so it has to be set before the
    // component is enabled.
    initialHitPoints = hitPoints;
    // The number of bodies found here later decides between Die and the ragdoll.
    bodies = object().GetAllInTree<RigidBody>(Hidden::Include);
    if (removeBody && RemoveBodyComponent) RemoveBodyComponent->SetEnabled(false);
}

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Ref<Object> attacker,
                                  bool isPlayer, bool isExplosion, Ref<RigidBody> hitBody,
                                  float /*bodyForce*/) {
    // Keeps a dead soldier from dying again: later blows neither call the listeners nor replace
    // the stored blow.
    if (hitPoints <= 0) return;
    AIR& brain = *AIComponent;
    // Health is judged before this blow is taken off. Of 100 points, a first hit of 50 goes
    // unanswered, and the next finds 0.5, under 0.65, and is answered. The test for
    // initialHitPoints above zero guards the division.
    if (!brain.damaged && !brain.huntPlayer && initialHitPoints > 0 &&
        hitPoints / initialHitPoints < kRetaliateBelow && attacker && !isExplosion) {
        Retaliate(attacker, isPlayer);
    }

    // A blow that kills by itself ends at exactly 0 and never counts as a backstab, so it starts
    // no backstab slow motion.
    if (hitPoints - damage <= 0) {
        hitPoints = 0;
    } else {
        const Ref<WeaponBehavior> weapon = brain.PlayerWeaponsComponent
                                               ? brain.PlayerWeaponsComponent->CurrentWeaponBehaviorComponent
                                               : nullptr;
        if (brain.playerIsBehind && weapon && (weapon->meleeSwingDelay > 0 || weapon->meleeActive)) {
            // This may go below zero: 100 points less 5 * 32 leaves -60, which counts as death
            // further down.
            hitPoints -= damage * kBackstabFactor;
            if (sloMoBackstab) StartBulletTime(brain, sloMoBackstabTime);
        } else {
            hitPoints -= damage;
        }
    }
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    explosionCheck = isExplosion;
    brain.attackedTime = Clock::Now();
    if (hitPoints > 0) return;

    // Listeners run while the soldier is still registered and his object and brain are still in
    // place.
    for (const std::function<void()>& listener : onDie) listener();
    if (brain.vocalFx) brain.vocalFx->Stop();
    if (isPlayer && Random().Float() <= sloMoDeathChance) StartBulletTime(brain, sloMoDeathTime);
    if (bodies.size() <= 1) {
        Die();
    } else if (!ragdollActive) {
        RagDollDie(hitBody);
    }
}

// The early returns leave damaged false, so a later hit can still be answered, perhaps against
// another attacker.
void CharacterDamage::Retaliate(Ref<Object> attacker, bool isPlayer) {
    AIR& brain = *AIComponent;
    if (isPlayer) {
        if (brain.ignoreFriendlyFire) return;
        brain.target = brain.playerObj;
        brain.targetEyeHeight =
            brain.FPSWalker && brain.FPSWalker->capsule ? brain.FPSWalker->capsule->height() / 4 : 0;
        brain.playerAttacked = true;
        // Clears any earlier enemy soldier, so that target and TargetAIComponent do not name two
        // different foes.
        brain.TargetAIComponent = nullptr;
        brain.damaged = true;
        return;
    }
    const Ref<AIR> enemy = attacker->Get<AIR>();
    if (!enemy || enemy->factionNum == brain.factionNum) return;
    brain.target = attacker;
    brain.TargetAIComponent = enemy;
    brain.targetEyeHeight = enemy->eyeHeight;
    brain.damaged = true;
}

void CharacterDamage::LeaveRegisters() {
    AIR& brain = *AIComponent;
    if (brain.NPCRegistryComponent) brain.NPCRegistryComponent->UnregisterNPC(brain);
    if (brain.spawned && brain.NPCSpawnerComponent) brain.NPCSpawnerComponent->UnregisterSpawnedNPC(brain);
}

void CharacterDamage::Die() {
    AIR& brain = *AIComponent;
    if (dieSound) PlayAudioAtPos::PlayClipAt(dieSound, object().position(), 1, 1, 1, 1, 500);
    LeaveRegisters();
    if (brain.agent) brain.agent->Stop();
    brain.StopRoutines();
    // Without a replacement the object stays where it is, unregistered and with its agent and
    // routines stopped.
    if (!deadReplacement) return;

    ReleaseArrows(object());
    dead = Spawn(deadReplacement, object().position(), object().rotation());
    // From here on the removal component is the corpse's, so StartCorpseTimer acts on the corpse
    // and not on the object about to go.
    RemoveBodyComponent = dead->Get<RemoveBody>();
    CopyTransformsRecurse(object(), *dead);
    IgnoreCapsule(dead->GetAllInTree<Collider>(Hidden::Include), brain);
    PushCorpse(*dead);
    StartCorpseTimer();
    const Ref<Object> parent = object().parent();
    // With notParent set and a parent present, the parent is destroyed instead of this object
    // alone.
    Destroy(notParent && parent ? parent : Ref<Object>(object()));
}

void CharacterDamage::PushCorpse(Object& corpse) {
    const std::optional<Hit> struck =
        Physics::CastSphere({attackerPos2, attackDir2}, kPushCastRadius, kPushCastReach, raymask);
    // A blast arrives with an empty direction, whose x is 0, and so falls through to the pushes
    // below.
    if (struck && struck->body && attackDir2.x != 0) {
        struck->body->Push(attackDir2 * 10.0f, PushMode::Impulse);
        return;
    }
    const Vec3 here = object().position();
    for (const Ref<RigidBody>& body : corpse.GetAllInTree<RigidBody>(Hidden::Include)) {
        if (explosionCheck) {
            // Aiming from below the blast adds lift: a soldier level with it and 2.5 away is
            // thrown up at 45 degrees. The strength is drawn anew for each body, so the limbs
            // scatter.
            const Vec3 away = Normalized(here - (attackerPos2 - kUp * kBlastBelow));
            body->Push(away * Random().Float(4.5f, 7.5f), PushMode::Impulse);
        } else if (body->object().name() == "Chest") {
            body->Push(Normalized(here - attackerPos2) * 10.0f, PushMode::Impulse);
        }
    }
}

void CharacterDamage::StartCorpseTimer() {
    if (!RemoveBodyComponent) return;
    // Runs with removeBody false as well, to switch off a component that may be enabled on a fresh
    // corpse.
    RemoveBodyComponent->SetEnabled(removeBody);
    if (removeBody) RemoveBodyComponent->bodyStayTime = bodyStayTime;
}

void CharacterDamage::RagDollDie(Ref<RigidBody> hitBody) {
    AIR& brain = *AIComponent;
    if (dieSound) PlayAudioAtPos::PlayClipAt(dieSound, object().position(), 1, 1, 1, 1, 500);
    LeaveRegisters();
    if (brain.AnimatorComponent) brain.AnimatorComponent->SetEnabled(false);
    // Only asks for the ragdoll; the limbs stay kinematic until SwitchRagdoll sees this flag.
    ragdollActive = true;
    if (const Ref<NPCAttack> gun = brain.NPCAttackComponent) {
        if (gun->muzzleFlash) gun->muzzleFlash->SetEnabled(false);
        gun->SetEnabled(false);
    }
    brain.StopRoutines();
    if (brain.agent) brain.agent->SetEnabled(false);
    brain.SetEnabled(false);
    // Started on this component, because the brain has just been disabled and its routines
    // stopped.
    StartRoutine(&CharacterDamage::ApplyForce, hitBody);
    StartCorpseTimer();
}

Routine CharacterDamage::ApplyForce(Ref<RigidBody> hitBody) {
    // Gives OnFrame time to release the limbs first, since an impulse does not move a kinematic
    // body.
    co_await Wait(0.02f);
    if (explosionCheck) {
        const Vec3 from = attackerPos2 - kUp * kBlastBelow;
        for (const Ref<RigidBody>& body : bodies) {
            // A body may have been destroyed during the wait, hence the check. The direction is
            // the same for every limb; only the strength varies.
            if (body)
                body->Push(Normalized(object().position() - from) * Random().Float(2.5f, 4.5f),
                           PushMode::Impulse);
        }
    } else if (hitBody) {
        hitBody->Push(attackDir2 * attackForce, PushMode::Impulse);
    }
}

void CharacterDamage::OnFrame() {
    if (bodies.size() >= 2) SwitchRagdoll();
}

// ragdollActive is the wish, and ragdollState is true while the limbs are still held by animation.
// Both true releases them and both false restores them; each branch then flips ragdollState, so
// the work is done once per change and not every frame.
void CharacterDamage::SwitchRagdoll() {
    AIR& brain = *AIComponent;
    if (ragdollActive && ragdollState) {
        if (brain.AnimatorComponent) brain.AnimatorComponent->SetEnabled(false);
        if (brain.FPSWalker && brain.FPSWalker->object().activeInScene())
            IgnoreCapsule(brain.colliders, brain);
        for (const Ref<RigidBody>& body : bodies) {
            if (body) body->SetKinematic(false);
        }
        if (gunObj) {
            gunObj->SetActive(false);
            if (gunItem) {
                gunInst = Spawn(gunItem, gunObj->position(), gunObj->rotation());
                // The dropped gun appears where the held one was, amid the soldier's own
                // colliders, and would be flung away if they met.
                for (const Ref<Collider>& own : brain.colliders) {
                    for (const Ref<Collider>& gun : gunInst->GetAllInTree<Collider>()) {
                        if (own && gun) Physics::IgnorePair(*own, *gun);
                    }
                }
                // Multiplying on the right turns the gun about its own axes, not the world's.
                gunInst->SetRotation(gunInst->rotation() * FromEuler(gunItemRotation));
                gunInst->Move(object().forward() * kGunDropAhead);
                // A gunStayTime of 0 starts no removal, so the gun stays.
                if (const Ref<WeaponPickup> pickup = gunInst->Get<WeaponPickup>(); pickup && gunStayTime > 0)
                    pickup->StartRoutine(&WeaponPickup::DestroyWeapon, gunStayTime);
            }
        }
        ragdollState = false;
    } else if (!ragdollActive && !ragdollState) {
        for (const Ref<RigidBody>& body : bodies) {
            if (body) body->SetKinematic(true);
        }
        if (brain.AnimatorComponent) brain.AnimatorComponent->SetEnabled(true);
        if (gunObj) gunObj->SetActive(true);
        // Takes back the dropped gun, as the held one is shown again.
        if (gunInst) Destroy(gunInst);
        ragdollState = true;
    }
}

// Poses the destination like the source, matching children by name. The parent is placed before
// its children, because moving it afterwards would carry them out of place.
void CopyTransformsRecurse(const Object& source, Object& destination) {
    destination.Place(source.position(), source.rotation());
    // Walks a copy of the child list. A child without a namesake is not placed itself, and where
    // names repeat, the first match in the source is used.
    for (Object* child : std::vector(destination.children())) {
        for (Object* match : source.children()) {
            if (match->name() == child->name()) {
                CopyTransformsRecurse(*match, *child);
                break;
            }
        }
    }
}

}  // namespace bw
