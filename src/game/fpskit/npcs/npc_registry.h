#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class AIR;
class FPSRigidBodyWalker;

/// The kit's factions: 1 the player's side, 2 and 3 hostile.
namespace Faction {

inline constexpr int kPlayers = 1;
/// Whether a soldier of faction `mine` fights soldiers of faction `theirs`.
bool IsEnemy(int mine, int theirs);
/// Whether a soldier of faction `mine` may pick the player for being near.
bool MayPickPlayer(int mine);

}  // namespace Faction

/// The living soldiers of a first-person level, on the object named "NPC Manager". It picks each soldier's
/// target by faction and distance, and passes the player's move order on to his followers.
class NPCRegistry final : public Component {
public:
    Ref<FPSRigidBodyWalker> FPSWalker;
    std::vector<Ref<AIR>> Npcs;  ///< Each joins when he starts and leaves when he dies.
    Ref<Object> playerObj, playerTransform;
    // Working values of the last search.
    float nearestNpcDist = 0, NpcDist = 0, playerDist = 0, playerDistMod = 0;

    /// Sets the brain's target: the player, the nearest enemy soldier within `distance`, or leaves it.
    void FindClosestTarget(Ref<Object> NPC, AIR& NpcAIcomponent, Vec3 myPos, float distance, int myFaction);
    void UnregisterNPC(const AIR& NpcAI);
    /// Sends the friendly soldiers who follow the player, or were ordered, running to `position`.
    void MoveFolowingNpcs(Vec3 position);

private:
    void OnStart() override;
};

}  // namespace bw
