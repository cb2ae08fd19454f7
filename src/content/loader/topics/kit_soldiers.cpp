/*
 * Reads the soldiers of the first-person kit in three forms: soldiers that stand in the level from
 * the start, spawners that make them, and waves that drive those spawners. Waves find their
 * spawners by name, so the spawners must be built and named first. Spawners and waves may both be
 * held back by a box that wakes them when the player walks in. Patrol, faction and box are read by
 * shared helpers, and each failure is reported at the value that caused it.
 */
#include "content/rig/kit_soldiers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/rig/kit_world.h"
#include "content/rig/wave_texts.h"
#include "content/sound/sound_bank.h"
#include "engine/core/strings.h"
#include "game/fpskit/npcs/npc_spawner.h"
#include "game/fpskit/npcs/npc_triggers.h"
#include "game/fpskit/npcs/wave_manager.h"
#include "game/fpskit/npcs/waypoint_group.h"
#include "game/fpskit/rig/fps_player.h"

namespace bw::Topics {
namespace {

// Height of a trigger box whose "size" has 0 for y.
constexpr float kTriggerHeight = 4;
// Upper limit of "alive", both for a spawner and for its entry in a wave.
constexpr int kMostAtOnce = 12;
// Upper limit of "count" for one spawner, and for one spawner within one wave.
constexpr int kLargestSpawn = 40;
constexpr float kWarmup = 30;

// A missing value passes, so a topic may call this before it knows whether its section is there.
void RequireFirstPerson(const LevelBuild& level, const Value& value) {
    if (value && !level.player.firstPerson) value.Fail("kit soldiers serve a first-person player only");
}

int FactionOf(const Value& entry) {
    // From 1 to 3, and 2 when the key is missing.
    return entry["faction"].Whole(1, 3, 2);
}

/// The entry's `patrol`, a line of points, as a route of the level; none when it is missing.
Ref<WaypointGroup> ReadPatrol(LevelBuild& level, const Value& entry) {
    const Value patrol = entry["patrol"];
    if (!patrol) return nullptr;
    std::vector<Vec3> points;
    for (const Value& point : patrol.Items()) {
        points.push_back(level.Place(point));
        level.Mark(PlanMark::Kind::Waypoint, point, points.back());
    }
    if (points.size() < 2) patrol.Fail("a patrol needs two points and more");
    WaypointGroup& route = BuildKitRoute("Kit Patrol", points);
    route.object().SetParent(level.root);
    // The whole route is one mark, put at its first point, besides the marks of the single points.
    PlanMark& line = level.Mark(PlanMark::Kind::Trigger, patrol, points.front());
    line.label = "patrol";
    line.line = points;
    return route;
}

/// A box that keeps `hidden` out of the level until the player first walks into it.
void HideUntilEntered(LevelBuild& level, const Value& box, std::vector<Ref<Object>> hidden) {
    const Pose pose = level.PoseOf(box);
    Vec3 size = box["size"].Point();
    // Only an exact 0 takes the usual height, so a size of 6, 0, 4 becomes 6, 4, 4. A negative
    // height, or 0 in x or z, still fails below.
    if (size.y == 0) size.y = kTriggerHeight;
    if (std::min({size.x, size.y, size.z}) <= 0) box["size"].Fail("\"size\" must be above 0");
    // Asleep from the start, so that nothing of theirs starts before the box hides them: a routine begun
    // then would end for good.
    for (const Ref<Object>& object : hidden) object->SetActive(false);
    Object& trigger = Object::Make("Kit Trigger");
    trigger.Place(pose.position, pose.rotation);
    trigger.SetParent(level.root);
    // The volume's centre is raised by half its height, so that the box stands on its pose: at a
    // height of 4 the centre lies 2 above it.
    AddVolume(trigger, "Volume", kUp * (size.y / 2), size).Add<MonsterTrigger>().npcsToTrigger =
        std::move(hidden);

    PlanMark& mark = level.Mark(PlanMark::Kind::Trigger, box, pose.position);
    // The first corner comes again at the end to close the outline. With y at 0 it is drawn at the
    // foot of the box: for a size of 6, 4, 4 the corner 1, 0, 1 becomes 3, 0, 2 before the pose is
    // applied.
    for (const Vec3& corner : {Vec3{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}) {
        mark.line.push_back(pose.Apply(corner * size / 2.0f));
    }
}

/// The spawners that `names` name, each once, made to wait for `manager`.
std::vector<Ref<NPCSpawner>> ReadWaveSpawners(const LevelBuild& level, const Value& names,
                                              WaveManager& manager) {
    std::vector<Ref<NPCSpawner>> spawners;
    for (const Value& name : names.Items()) {
        const Ref<NPCSpawner> spawner = level.Named(name).Get<NPCSpawner>();
        if (!spawner) name.Fail(Concat('"', name.Text(), "\" is not one of the kit_spawners"));
        // The entries of a wave belong to spawners by their index, so a spawner named twice would
        // have two entries in the same wave.
        if (std::ranges::find(spawners, spawner) != spawners.end())
            name.Fail(Concat('"', name.Text(), "\" is named twice"));
        spawner->WaveManager = manager;
        // Without this pause the spawner would not wait for the waves.
        spawner->pauseSpawning = true;
        spawners.push_back(spawner);
    }
    if (spawners.empty()) names.Fail("\"spawners\" is missing");
    return spawners;
}

/// One wave: for each spawner, in order, its `count`, `alive`, `every` and `faction`, by default its own.
MultiDimensionalInt ReadWave(const Value& wave, const std::vector<Ref<NPCSpawner>>& spawners) {
    const std::vector<Value> entries = wave.Items();
    // Entries are matched to spawners by position alone, so a spawner that sits a wave out still
    // needs its entry, with a "count" of 0.
    if (entries.size() != spawners.size())
        wave.Fail(Concat("a wave has one entry for each of its ", spawners.size(), " spawners, not ",
                         entries.size()));
    // Four lists side by side: index i in each of them is spawner i, so every pass of the loop
    // must add to all four.
    MultiDimensionalInt record;
    int total = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Value& entry = entries[i];
        const NPCSpawner& spawner = *spawners[i];
        // Here 0 is allowed, unlike for the spawner itself. A missing key takes the number that
        // the spawner was built with.
        record.NpcCounts.push_back(entry["count"].Whole(0, kLargestSpawn, spawner.NpcsToSpawn));
        record.NpcLoads.push_back(entry["alive"].Whole(1, kMostAtOnce, spawner.maxActiveNpcs));
        record.NpcDelay.push_back(entry["every"].Positive(spawner.spawnDelay));
        // The entry's faction is looked up only if it is given; otherwise the default of 2 would
        // replace the spawner's own template.
        record.NpcTypes.push_back(entry["faction"] ? KitSoldierTemplate(FactionOf(entry))
                                                   : spawner.NPCTemplate);
        total += record.NpcCounts.back();
    }
    // Its end is the death of its last soldier.
    if (total == 0) wave.Fail("a wave needs a soldier");
    return record;
}

}  // namespace

void KitSoldiers(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        // Read once for each entry, so all its soldiers share one route; it is null when there is
        // no patrol.
        const Ref<WaypointGroup> route = ReadPatrol(level, entry);
        for (const Standing& standing : ReadStandings(entry)) {
            // Standings are relative to the origin of the environment.
            const Vec3 position = level.environment.origin + standing.position;
            Object& soldier = BuildKitSoldier({.faction = FactionOf(entry),
                                               .position = position,
                                               .yaw = standing.yaw,
                                               .route = route,
                                               .huntPlayer = entry["hunt"].Flag()});
            soldier.SetParent(level.root);
            level.Name(entry, soldier);
            level.Mark(PlanMark::Kind::Soldier, entry, position, soldier);
        }
    }
}

void KitSpawners(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const Pose pose = level.PoseOf(entry);
        Object& holder = Object::Make("Kit Spawner");
        holder.Place(pose.position, pose.rotation);
        holder.SetParent(level.root);
        auto& spawner = holder.Add<NPCSpawner>();
        spawner.NPCTemplate = KitSoldierTemplate(FactionOf(entry));
        spawner.unlimitedSpawning = false;
        spawner.NpcsToSpawn = entry["count"].Whole(1, kLargestSpawn);
        // By default 3 at once, but no more than there are to come: a count of 10 gives 3, a count
        // of 2 gives 2.
        spawner.maxActiveNpcs = entry["alive"].Whole(1, kMostAtOnce, std::min(3, spawner.NpcsToSpawn));
        spawner.spawnDelay = entry["every"].Positive(4);
        // A missing "hunt" counts as true here, so it must be told apart from one that is set to
        // false.
        spawner.huntPlayer = entry["hunt"] ? entry["hunt"].Flag() : true;
        spawner.waypointGroup = ReadPatrol(level, entry);
        level.Name(entry, holder);
        level.Mark(PlanMark::Kind::Spawn, entry, pose.position).label = "kit spawner";
        // Done last, once the spawner is set up and named, since this puts its holder to sleep.
        if (const Value box = entry["when"]) HideUntilEntered(level, box, {holder});
    }
}

void KitWaves(LevelBuild& level, const Value& value) {
    // Everything below would build a manager and then fail for want of spawners, so a level
    // without waves must leave here.
    if (!value) return;
    RequireFirstPerson(level, value);
    Object& holder = level.root.AddChild("Kit Waves");
    auto& manager = holder.Add<WaveManager>();
    manager.warmupTime = value["warmup"].Positive(kWarmup);
    manager.waveStartFx = Sounds::Get(Sfx::Siren);
    manager.waveEndFx = Sounds::Get(Sfx::Victory);
    // Must come before the waves are read: they take their length, order and defaults from these
    // spawners.
    manager.NpcSpawners = ReadWaveSpawners(level, value["spawners"], manager);
    for (const Value& wave : value["waves"].Items())
        manager.waves.push_back(ReadWave(wave, manager.NpcSpawners));
    if (manager.waves.empty()) value.Fail("\"waves\" is missing");

    // The texts show whatever the player's game type, as the waves are the level's.
    Object& texts = AddWaveTexts(manager, *level.player.root->Get<FPSPlayer>()->canvasObj);
    // This list is read when the end panels are built, so that the waves and their texts are
    // switched off at the end.
    level.untilEnd.emplace_back(holder);
    level.untilEnd.emplace_back(texts);
    // The waves start in one of two ways: when the player enters the box, or, without a box, after
    // the briefing. The texts go with the manager in both.
    if (const Value box = value["when"]) {
        HideUntilEntered(level, box, {holder, texts});
    } else {
        level.afterBriefing.emplace_back(holder);
        level.afterBriefing.emplace_back(texts);
    }
}

}  // namespace bw::Topics
