/*
 * Builds the objective to destroy enemy tanks. Each tank gets a closed route of waypoints and a
 * common target on the player, and goes below one counter, while the routes are kept under an
 * object of their own. When all tanks are in place, the counter is added and tracked, and the
 * tanks form a single stage of the guide. A last step waits until the other objectives are known.
 */
#include "content/vehicles/tanks.h"

#include "content/level/guide.h"
#include "content/loader/standings.h"
#include "content/loader/topics/missions/missions.h"
#include "content/missions/objectives/tallies.h"
#include "engine/core/strings.h"
#include "game/level/objectives/objective_counters.h"

namespace bw::Topics {
namespace {

/// Within this of a waypoint a tank heads for the next, so they must lie farther apart.
constexpr float kWaypointReach = 7;
/// Where on the player the enemy's turrets aim: his chest.
constexpr float kTargetHeight = 1.3f;

// The first tank makes the target and the later ones find it, so all aim at the same object.
Object& TargetOnPlayer(const LevelBuild& level) {
    Object& player = *level.player.root;
    if (const Ref<Object> target = player.FindChild("EnemyTarget")) return *target;
    return player.AddChild("EnemyTarget", kUp * kTargetHeight);
}

/// The loop that a tank drives, below `parent`.
Object& ReadRoute(LevelBuild& level, const Value& entry, Object& parent) {
    const std::vector<Value> stops = entry["patrol"].Items();
    if (stops.size() < 2) entry["patrol"].Fail("a tank needs a loop of two points or more to drive round");
    Object& route = parent.AddChild("TankRoute");
    PlanMark& start = level.Mark(PlanMark::Kind::Target, entry, level.Place(entry["at"]));
    start.label = "tank";
    for (size_t i = 0; i < stops.size(); ++i) {
        const Vec3 point = stops[i].Point();
        // The remainder closes the loop: with three stops, the last is measured against the first.
        // A distance of exactly 7 fails too, and 7.5 passes.
        if (Distance(Flat(point), Flat(stops[(i + 1) % stops.size()].Point())) <= kWaypointReach) {
            stops[i].Fail(Concat("a tank turns for the next point ", kWaypointReach,
                                 " m before it reaches one, so they must lie farther apart"));
        }
        route.AddChild("Waypoint").SetPosition(level.Place(stops[i]));
        // The last mark is the tank's own, made above, so no other mark may be added within this
        // loop.
        level.plan.marks.back().line.push_back(route.children().back()->position());
    }
    return route;
}

}  // namespace

void EnemyTanks(LevelBuild& level, const Value& entry) {
    Object& counter = level.root.AddChild("EnemyTankCount");
    Object& routes = level.root.AddChild("TankRoutes");
    Guide::Stage tanks;
    for (const Value& item : entry["tanks"].Items()) {
        // An entry stands for one tank, so only its first standing is used.
        const Standing standing = ReadStandings(item).at(0);
        Object& route = ReadRoute(level, item, routes);
        Object& tank = BuildEnemyTank({.target = TargetOnPlayer(level),
                                       .waypoints = route,
                                       .distFromPath = kWaypointReach,
                                       .halts = item["halts"].Flag()});
        level.Put(tank, standing.position, standing.yaw);
        tank.SetParent(counter);  // The tanks must be its only children: it counts them.
        level.Name(item, tank);
        level.sights.push_back(tank.position());
        tanks.emplace_back(tank);
    }
    if (tanks.empty()) entry.Fail("there are no \"tanks\" to destroy");

    auto& count = counter.Add<EnemyTankCount>();
    level.Translate(TrackTanks(level.objectives, count), entry["text"]);
    BuildGuide({std::move(tanks)}, *level.player.root).SetParent(level.root);
    // Put off, because objectives read after this one may still add lines. Only when there is more
    // than one line does the count have others to wait for. It is held by reference, which
    // outlives this function since the counter belongs to the level.
    level.Later([&level, &count] {
        if (level.objectives.ticks().size() > 1) AwaitOtherLines(count);
    });
}

}  // namespace bw::Topics
