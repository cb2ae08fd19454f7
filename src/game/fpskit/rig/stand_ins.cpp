// Weak stand-ins that let the rig link; delete this file once the real bodies exist.
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_registry.h"

namespace bw {

[[gnu::weak]] void AIR::CommandNPC() {}
[[gnu::weak]] void NPCRegistry::MoveFolowingNpcs(Vec3 /*position*/) {}

}  // namespace bw
