/*
 * Sets up an objective of successive enemy waves, read from the entry's list. Each wave adds a
 * spawn list to the mission and a soldier kind at the same index of a second list. The mission's
 * build callback then picks the kind by the current wave index.
 */
#include "content/loader/soldier_entry.h"
#include "content/loader/topics/missions/missions.h"
#include "content/missions/objectives/tallies.h"
#include "content/soldiers/reinforcements.h"
#include "game/level/objectives/wave_mission.h"

namespace bw::Topics {
namespace {

using WaveMission = KillAllEnemies_EnemiesInstantiatingMission;

constexpr int kLargestWave = 30;

EnemiesInstantiation ReadWave(LevelBuild& level, const Value& wave) {
    EnemiesInstantiation list = BuildSpawnList(ReadReinforcements(level, wave["from"], wave["every"]));
    std::vector<Ref<Object>>& points = list.PositionsOfInstantiation;
    // A copy, since `points` refers into the list and is resized below, while the modulo needs the
    // original number of places.
    const std::vector<Ref<Object>> places = points;
    if (places.empty()) wave.Fail("\"from\" is missing");
    // With 3 places and a count of 5, the points become places 0, 1, 2, 0, 1. A count below 3 uses
    // the first places, and no count gives one soldier to each.
    points.resize(wave["count"].Whole(1, kLargestWave, static_cast<int>(places.size())));
    for (size_t i = 0; i < points.size(); ++i) points[i] = places[i % places.size()];
    return list;
}

}  // namespace

void Waves(LevelBuild& level, const Value& entry) {
    Object& owner = level.root.AddChild("Waves");
    auto& mission = owner.Add<WaveMission>();
    std::vector<SoldierKind> kinds;
    for (const Value& wave : entry["waves"].Items()) {
        mission.enemiesInstantiation.push_back(ReadWave(level, wave));
        kinds.push_back(ReadSoldierKind(wave["kind"]));
        level.sights.push_back(
            mission.enemiesInstantiation.back().PositionsOfInstantiation.front()->position());
    }
    if (kinds.empty()) entry.Fail("\"waves\" is missing");
    // `kinds` is copied into the callback because the local vector ends with this function; the
    // index is read at each call.
    mission.InstantiateEnemyObj = [&mission, kinds]() -> Object& {
        return BuildSoldier({.kind = kinds.at(mission.Index), .orders = Orders::Hunt});
    };
    if (!level.player.onFoot) mission.ifMachineGunner = level.player.root;

    level.Translate(TrackWaves(level.objectives, mission), entry["text"]);
    level.Later([&level, &mission] {
        if (level.objectives.ticks().size() > 1) AwaitOtherLines(mission);
    });
    level.afterBriefing.emplace_back(owner);
    level.untilEnd.emplace_back(owner);
}

}  // namespace bw::Topics
