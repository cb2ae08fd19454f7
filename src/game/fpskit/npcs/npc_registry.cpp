/*
 * Keeps the list of soldiers and answers two questions over it: whom a given soldier should fight,
 * and who obeys the player's move order. FindClosestTarget first looks for the nearest enemy
 * soldier, then weighs the player against him, and writes the choice straight into the asking
 * brain. Its distances are kept in members, so they hold the values of the latest search.
 */
#include "game/fpskit/npcs/npc_registry.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/scene/world.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/rig/camera_control.h"
#include "game/fpskit/rig/fps_rigid_body_walker.h"

namespace bw {
namespace {

constexpr float kProneSneak = 0.75f;  ///< A prone player is harder still to notice than a crouching one.

}  // namespace

namespace Faction {

bool IsEnemy(int mine, int theirs) {
    switch (mine) {
        case 1: return theirs == 2 || theirs == 3;
        case 2: return theirs == 1 || theirs == 3;
        // Faction 3 fights every number but its own, even ones without a case here, and this need
        // not be mutual: 3 against 4 is true, 4 against 3 is false.
        case 3: return theirs != 3;
        default: return false;
    }
}

bool MayPickPlayer(int mine) {
    return mine != kPlayers;
}

}  // namespace Faction

void NPCRegistry::OnStart() {
    playerObj = CameraControl::Main()->playerObj;
    FPSWalker = playerObj->Get<FPSRigidBodyWalker>();
    playerTransform = playerObj;
}

void NPCRegistry::FindClosestTarget(Ref<Object> /*NPC*/, AIR& NpcAIcomponent, Vec3 myPos, float distance,
                                    int myFaction) {
    nearestNpcDist = distance;
    playerDist = Distance(myPos, playerTransform->position());
    playerDistMod = distance;
    // Sneaking shortens the range until the soldier has heard the player. With a distance of 40
    // and a sneakRangeMod of 0.4, crouching gives 16 and lying prone 12.
    if (!NpcAIcomponent.heardPlayer && FPSWalker) {
        if (FPSWalker->crouched) {
            playerDistMod = NpcAIcomponent.sneakRangeMod * distance;
        } else if (FPSWalker->prone) {
            playerDistMod = NpcAIcomponent.sneakRangeMod * kProneSneak * distance;
        }
    }

    Ref<AIR> nearest;
    for (const Ref<AIR>& npc : Npcs) {
        if (!npc) continue;
        NpcDist = Distance(myPos, npc->object().position());
        if (NpcDist < distance && NpcDist < nearestNpcDist && npc.get() != &NpcAIcomponent &&
            Faction::IsEnemy(myFaction, npc->factionNum)) {
            nearest = npc;
            nearestNpcDist = NpcDist;
        }
    }

    AIR& brain = NpcAIcomponent;
    // nearestNpcDist is final only after the loop, or still the full distance if no enemy was
    // found. The player must be nearer than that enemy, unless huntPlayer picks him at any range.
    // When neither branch applies the old target stays.
    if ((Faction::MayPickPlayer(myFaction) && playerDist < playerDistMod && playerDist < nearestNpcDist) ||
        brain.huntPlayer) {
        brain.target = playerTransform;
        brain.targetEyeHeight = FPSWalker && FPSWalker->capsule ? FPSWalker->capsule->height() / 4 : 0;
        brain.TargetAIComponent = nullptr;
    } else if (nearest) {
        brain.TargetAIComponent = nearest;
        brain.targetEyeHeight = nearest->eyeHeight;
        brain.target = nearest->object();
        brain.lastVisibleTargetPosition =
            nearest->object().position() + nearest->object().up() * nearest->eyeHeight;
    }
}

void NPCRegistry::UnregisterNPC(const AIR& NpcAI) {
    std::erase_if(Npcs, [&](const Ref<AIR>& npc) { return npc.get() == &NpcAI; });
}

void NPCRegistry::MoveFolowingNpcs(Vec3 position) {
    bool answered = false;
    // Walks a copy, so a change to Npcs during the loop cannot invalidate the iteration.
    for (const Ref<AIR>& npc : std::vector(Npcs)) {
        if (!npc || npc->leadPlayer || npc->factionNum != Faction::kPlayers) continue;
        if (!npc->followPlayer && !npc->orderedMove) continue;
        npc->GoToPosition(position, true);
        npc->followPlayer = false;
        // One voice answers an order; the later soldiers still move but stay silent.
        if (answered || (!npc->moveToFx1 && !npc->moveToFx2) || !npc->vocalFx) continue;
        SoundSource& voice = *npc->vocalFx;
        const SoundPtr& pick = Random().Float() > 0.5f ? npc->moveToFx1 : npc->moveToFx2;
        // If the drawn line is unset the other is used; the check above made sure that one exists.
        voice.clip = pick ? pick : (npc->moveToFx1 ? npc->moveToFx1 : npc->moveToFx2);
        voice.pitch = Random().Float(0.94f, 1);
        voice.positional = 0;
        voice.Play();
        answered = true;
    }
}

}  // namespace bw
