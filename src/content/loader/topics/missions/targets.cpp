/*
 * Places the targets of an egg or tanker objective under one group object, which also carries the
 * counter component. Both kinds share the placing and differ in the builder and the counter type.
 * Target positions also join the level's sights, which the story's default shots look at.
 */
#include "content/loader/standings.h"
#include "content/loader/topics/missions/missions.h"
#include "content/missions/objectives/tallies.h"
#include "content/missions/targets/egg.h"
#include "content/missions/targets/fuel_tanker.h"
#include "engine/core/strings.h"
#include "game/level/objectives/objective_counters.h"

namespace bw::Topics {
namespace {

/// A counter's object, with a target at each place that the entry's list of this name gives.
Object& PlaceTargets(LevelBuild& level, const Value& entry, const std::string& list, Object& (*build)()) {
    Object& group = level.root.AddChild(list);
    for (const Value& item : entry[list].Items()) {
        // A table can give several standings, while a bare point gives one with the default yaw.
        for (const Standing& standing :
             item.IsTable() ? ReadStandings(item) : std::vector{Standing{item.Point()}}) {
            Object& target = level.Put(build(), standing.position, standing.yaw);
            target.SetParent(group);
            if (item.IsTable()) level.Name(item, target);
            level.Mark(PlanMark::Kind::Target, item, target.position(), target).label = target.name();
            level.sights.push_back(target.position());
        }
    }
    // Counts what was placed, so a list of tables without standings fails like an empty one.
    if (group.childCount() == 0) entry.Fail(Concat("there are no \"", list, "\" to destroy"));
    return group;
}

}  // namespace

void Eggs(LevelBuild& level, const Value& entry) {
    auto& counter = PlaceTargets(level, entry, "eggs", BuildEgg).Add<EggCount>();
    level.Translate(*level.objectives.Track(counter, "").text, entry["text"]);
}

void Tankers(LevelBuild& level, const Value& entry) {
    auto& counter = PlaceTargets(level, entry, "tankers", BuildCountedTanker).Add<TankerCount>();
    level.Translate(TrackTankers(level.objectives, counter), entry["text"]);
    // Deferred, as objectives built after this one can still add ticks; a single tick leaves
    // nothing to wait for.
    level.Later([&level, &counter] {
        if (level.objectives.ticks().size() > 1) AwaitOtherLines(counter);
    });
}

}  // namespace bw::Topics
