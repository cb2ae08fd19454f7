/*
 * Turns the file's entries for soldiers into scene objects: the ally, squads, ambushes set off by
 * a trigger, and spawners. What they build goes under the level's root, except the reinforcement
 * services, which are kept in the until-end list. The player has to be built before the ally,
 * which takes its facing from him and follows him.
 */
#include "content/loader/soldier_entry.h"
#include "content/loader/topics/topics.h"
#include "content/soldiers/reinforcements.h"

namespace bw::Topics {
namespace {

constexpr float kTriggerHeight = 4;
constexpr int kLargestWave = 30;

}  // namespace

void Reinforcement(LevelBuild& level, const Value& value) {
    level.untilEnd.emplace_back(BuildSoldierServices(ReadSoldierKind(value)));
}

void Ally(LevelBuild& level, const Value& value) {
    if (!value) return;
    if (!level.player.onFoot) value.Fail("an ally can only follow a player on foot");
    const Vec3 position = level.Place(value["at"]);
    Object& ally = BuildSoldier({.kind = SoldierKind::Ally,
                                 .position = position,
                                 .yaw = level.player.root->euler().y,
                                 .follows = level.player.root});
    ally.SetParent(level.root);
    level.Name("ally", ally);
    level.Mark(PlanMark::Kind::Ally, value["at"], position, ally);
}

void Squads(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) {
        std::vector<Object*> soldiers;
        Bounds spread;
        for (const Value& soldier : entry["soldiers"].Items()) {
            spread.Add(soldiers.emplace_back(&BuildEnemy(level, soldier, entry))->position());
        }
        // Checked before the bounds are used, as without soldiers they have no centre.
        if (soldiers.empty()) entry.Fail("a squad needs \"soldiers\"");

        Object& squad = level.root.AddChild(entry["name"] ? entry["name"].Text() : "Squad");
        // Moved before the soldiers become its children, so that the move does not carry them
        // along.
        squad.SetPosition(spread.center());
        for (Object* soldier : soldiers) soldier->SetParent(squad);
        level.Name(entry, squad);
        level.squads.emplace_back(squad);
    }
}

void Ambushes(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) {
        const Pose pose = level.PoseOf(entry);
        Vec3 size = entry["size"].Point();
        // A size of {6, 0, 3} becomes {6, 4, 3}; a zero width or depth still fails below.
        if (size.y == 0) size.y = kTriggerHeight;
        if (std::min({size.x, size.y, size.z}) <= 0) entry["size"].Fail("\"size\" must be above 0");
        const Reinforcements soldiers = ReadReinforcements(level, entry["from"], entry["every"]);
        if (soldiers.points.empty()) entry.Fail("\"from\" is missing");
        BuildReinforcementTrigger(pose.position, ToEuler(pose.rotation).y, size, soldiers)
            .SetParent(level.root);

        PlanMark& mark = level.Mark(PlanMark::Kind::Trigger, entry, pose.position);
        // The first corner comes again at the end to close the outline. For a size of {6, 4, 3} it
        // lies at {3, 0, 1.5} before the pose is applied.
        for (const Vec3& corner : {Vec3{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}) {
            mark.line.push_back(pose.Apply(corner * size / 2.0f));
        }
    }
}

void Spawners(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) {
        const Vec3 position = level.Place(entry["at"]);
        // Without "every", the spacing is the one that a new `Reinforcements` has by default.
        Object& spawner = BuildSpawner(position, entry["count"].Whole(1, kLargestWave),
                                       entry["every"].Positive(Reinforcements{}.secondsApart));
        spawner.SetParent(level.root);
        level.Name(entry, spawner);
        level.Mark(PlanMark::Kind::Spawn, entry, position).label = "spawner";
    }
}

}  // namespace bw::Topics
