/*
 * Makes soldiers at intervals and follows them until they are reported gone. OnFrame checks the
 * limits and the delay, Spawn fills in the new brain and sends him off, and UnregisterSpawnedNPC
 * frees his place and, with an enabled wave manager, counts him there and starts the next wave
 * after the last one.
 */
#include "game/fpskit/npcs/npc_spawner.h"

#include <algorithm>

#include "engine/scene/clock.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/rig/camera_control.h"

namespace bw {

void NPCSpawner::OnStart() {
    // Far enough back that the default delay of 30 s has already run out at the start.
    spawnTime = -1024;
}

void NPCSpawner::OnFrame() {
    if (pauseSpawning || static_cast<int>(Npcs.size()) >= maxActiveNpcs) return;
    if (!unlimitedSpawning && spawnedNpcAmt >= NpcsToSpawn) return;
    if (Clock::Now() > spawnTime + spawnDelay) Spawn(NPCTemplate);
}

void NPCSpawner::Spawn(const Template& obj) {
    if (!NPCTemplate || !obj) return;
    // Qualified because the member Spawn hides the function of the namespace.
    Object& npc = bw::Spawn(obj, object().position(), object().rotation());
    NPCInstance = npc;
    const Ref<AIR> brain = npc.Get<AIR>();
    // Total and delay count the object even if it has no brain; such an object never enters Npcs.
    ++spawnedNpcAmt;
    spawnTime = Clock::Now();
    if (!brain) return;
    Npcs.push_back(brain);

    brain->NPCSpawnerComponent = *this;
    if (huntPlayer) brain->huntPlayer = true;
    brain->spawned = true;
    brain->waypointGroup = waypointGroup;
    brain->walkOnPatrol = brain->standWatch = false;
    brain->firstWaypoint = firstWaypoint;
    brain->StartRoutine(&AIR::SpawnNPC);

    if (huntPlayer) {
        if (const Ref<Object> player = CameraControl::Main()->playerObj)
            brain->GoToPosition(player->position(), true);
    } else if (const Ref<Object> first = waypointGroup ? waypointGroup->WayPoint(firstWaypoint) : nullptr) {
        brain->GoToPosition(first->position(), true);
    }
    // Without the waypoint he should run to, he keeps to where he was made.
}

void NPCSpawner::UnregisterSpawnedNPC(const AIR& NpcAI) {
    const auto found = std::ranges::find_if(Npcs, [&](const Ref<AIR>& npc) { return npc.get() == &NpcAI; });
    // A soldier no longer listed is not counted as killed a second time.
    if (found == Npcs.end()) return;
    Npcs.erase(found);
    if (!WaveManager || !WaveManager->enabled()) return;
    ++WaveManager->killedNpcs;
    if (WaveManager->killedNpcs >= WaveManager->NpcsToSpawn) StartRoutine(&NPCSpawner::RunWave, WaveManager);
}

// The type is qualified because the member WaveManager hides its name here.
Routine NPCSpawner::RunWave(Ref<bw::WaveManager> manager) {
    co_await manager->StartWave();
}

}  // namespace bw
