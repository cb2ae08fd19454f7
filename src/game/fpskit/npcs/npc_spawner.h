#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bw {

class AIR;
class WaveManager;
class WaypointGroup;

/// Makes kit soldiers from a template where it stands: up to `maxActiveNpcs` alive at once, one each
/// `spawnDelay`, and, unless unlimited, `NpcsToSpawn` in all. It tells its wave manager of their deaths.
class NPCSpawner final : public Component {
public:
    Ref<bw::WaveManager> WaveManager;
    Template NPCTemplate;
    float spawnDelay = 30;
    float spawnTime = -1024;  ///< Of the last spawn.
    Ref<Object> NPCInstance;
    std::vector<Ref<AIR>> Npcs;  ///< His living soldiers.
    Ref<WaypointGroup> waypointGroup;
    int firstWaypoint = 1;  ///< Counting from 1.
    bool unlimitedSpawning = true;
    bool huntPlayer = false;
    int maxActiveNpcs = 3;
    int NpcsToSpawn = 5;
    int spawnedNpcAmt = 0;
    bool pauseSpawning = false;

    void Spawn(const Template& obj);
    /// One of his soldiers died, or never came to be.
    void UnregisterSpawnedNPC(const AIR& NpcAI);

private:
    void OnStart() override;
    void OnFrame() override;
    /// The manager's next wave, run here, where the last death of the wave happened.
    Routine RunWave(Ref<bw::WaveManager> manager);
};

}  // namespace bw
