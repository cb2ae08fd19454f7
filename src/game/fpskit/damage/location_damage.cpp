/*
 * Passes a hit on one body part to the soldier's shared CharacterDamage, along with the part's
 * rigid body and push force. The player's hits are scaled by the part and may end in a head shot's
 * sound and slow motion; all others go through unscaled. Contacts between a soldier whose AI runs
 * and one whose AI is off are dropped.
 */
#include "game/fpskit/damage/location_damage.h"

#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/fpskit/damage/character_damage.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/play_audio_at_pos.h"
#include "game/fpskit/rig/fps_player.h"

namespace bw {

void LocationDamage::OnEnabled() {
    headShotState = false;
    myTransform = object();
    // A body that is already set is kept; the part's own is just the fallback.
    if (!thisRigidBody) thisRigidBody = Get<RigidBody>();
}

void LocationDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Ref<Object> attacker,
                                 bool isPlayer, bool isExplosion) {
    if (!AIComponent || !AIComponent->CharacterDamageComponent) {
        Log::Error(
            "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script "
            "component, please set reference in inspector.");
        return;
    }
    CharacterDamage& body = *AIComponent->CharacterDamageComponent;
    if (!isPlayer) {
        body.ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion, thisRigidBody,
                         damageForce);
        return;
    }
    // With a multiplier of 3, a hit of 10 costs 30 from the player but 10 from anyone else.
    body.ApplyDamage(damage * damageMultiplier, attackDir, attackerPos, attacker, true, isExplosion,
                     thisRigidBody, damageForce);
    // Read after the damage is applied, so the killing hit itself counts. `headShotState` keeps
    // later hits on the corpse silent until the part is enabled again.
    if (headShot && !headShotState && body.hitPoints <= 0 &&
        Distance(attackerPos, object().position()) < 15 && !isExplosion) {
        PlayAudioAtPos::PlayClipAt(headShot, object().position(), 0.6f, 0, 1, 1, 500);
        if (Random().Float() <= sloMoKillChance && AIComponent->playerObj) {
            if (const Ref<FPSPlayer> hub = AIComponent->playerObj->Get<FPSPlayer>())
                hub->StartRoutine(&FPSPlayer::ActivateBulletTime, sloMoTime);
        }
        headShotState = true;
    }
}

void LocationDamage::OnContactBegin(const Contact& contact) {
    if (!AIComponent || !AIComponent->enabled()) return;
    const Ref<LocationDamage> other = contact.other.object().Get<LocationDamage>();
    // A disabled AI marks the other soldier as out of action, so the living one can walk through
    // his parts instead of stumbling on them.
    if (other && other->AIComponent && !other->AIComponent->enabled())
        Physics::IgnorePair(contact.own, contact.other);
}

}  // namespace bw
