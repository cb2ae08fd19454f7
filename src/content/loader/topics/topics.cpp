#include "content/loader/topics/topics.h"

#include "content/loader/topics/missions/missions.h"

namespace bw::Topics {
namespace {

/// By their keys, in the order in which they are built. One without a key gets the whole file.
constexpr Word<Topic*> kTopics[] = {
    {"area", Ground},
    {"scenery", ExtraScenery},
    {"player", Player},
    {"cover", Cover},
    {"pickups", Pickups},
    {"explosives", Explosives},
    {"ladders", Ladders},
    {"water", Water},
    {"lifts", Lifts},
    {"kit_soldiers", KitSoldiers},
    {"kit_spawners", KitSpawners},
    {"kit_waves", KitWaves},
    {"reinforcement", Reinforcement},
    {"ally", Ally},
    {"squad", Squads},
    {"ambushes", Ambushes},
    {"spawners", Spawners},
    {"dog", Dog},
    {"tutorial", Tutorial},
    {"", Turrets},
    {"", Cameras},
    // Whatever an objective can name comes before this.
    {"objective", Objectives},
    {"time_limit", TimeLimit},
    {"", PauseMenu},
    // These take over the lists of what is hidden when, so they come last.
    {"story", Story},
    {"", Endings},
};

constexpr Word<PlayerKind*> kPlayerKinds[] = {
    {"on-foot", OnFoot},
    {"tank", InTank},
    {"gunner", AtTheGun},
    {"first-person", InFirstPerson},
};

constexpr Word<ObjectiveKind*> kObjectiveKinds[] = {
    {"kill", Kill},       {"gunners", Gunners},  {"cameras", AllCameras}, {"eggs", Eggs},
    {"tankers", Tankers}, {"tanks", EnemyTanks}, {"waves", Waves},        {"chain", ChainOfPoints},
};

}  // namespace

void BuildAll(LevelBuild& level, const Value& file) {
    CheckObjectives(file);
    for (const auto& [key, build] : kTopics) build(level, key.empty() ? file : file[key]);
    CheckEnding(level, file);
}

PlayerKind* PlayerKindOf(const Value& kind) {
    return kind.Choice(kPlayerKinds, OnFoot);
}

void Objectives(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) entry["kind"].Choice(kObjectiveKinds)(level, entry);
}

}  // namespace bw::Topics
