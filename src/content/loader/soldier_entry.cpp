/*
 * Builds the enemies that a level's file describes and puts them, their routes and their
 * reinforcements on the plan. BuildEnemy fills a SoldierSettings from the entry, with the squad's
 * values for some keys that the entry lacks. The route is read once the position is known, since
 * it may begin there, and before the soldier is built from the settings. MarkSoldier comes last,
 * because it draws that route and may take its label from the built soldier.
 */
#include "content/loader/soldier_entry.h"

#include "content/loader/gun_words.h"
#include "content/loader/standings.h"

namespace bw {
namespace {

constexpr Word<SoldierKind> kKinds[] = {{"rifleman", SoldierKind::Rifleman},
                                        {"pistol", SoldierKind::PistolSoldier},
                                        {"officer", SoldierKind::Officer},
                                        {"boss", SoldierKind::Boss}};
constexpr Word<Orders> kOrders[] = {{"guard", Orders::Guard}, {"hold", Orders::Hold}, {"hunt", Orders::Hunt}};
constexpr Word<Gesture> kGestures[] = {{"search", Gesture::Search},
                                       {"signal", Gesture::Signal},
                                       {"talk", Gesture::Talk},
                                       {"wipe-brow", Gesture::WipeBrow},
                                       {"stretch", Gesture::Stretch}};

// A stop is either a bare point or a table with `at`. A bare point keeps the defaults of
// PatrolStop for all but its position.
PatrolStop ReadStop(LevelBuild& level, const Value& stop) {
    PatrolStop read{.position = level.Place(stop.IsTable() ? stop["at"] : stop)};
    level.Mark(PlanMark::Kind::Waypoint, stop, read.position);
    if (!stop.IsTable()) return read;
    read.wait = stop["wait"].Positive(read.wait);
    read.stays = stop["stay"].Flag();
    if (const Value face = stop["face"]) {
        // Turns the facing into a point 10 metres off, so "east" looks at the stop's position plus
        // (10, 0, 0). ReadFacing gets the stop in the file's coordinates, because a `face` that is
        // a point is given in them too; adding to `read.position` brings the result into the
        // world.
        read.looksAt =
            read.position + FromEuler(0, ReadFacing(face, stop["at"].Point()), 0) * kForward * 10.0f;
    }
    if (stop["gesture"]) read.gesture = stop["gesture"].Choice(kGestures);
    return read;
}

void ReadRoute(LevelBuild& level, const Value& entry, SoldierSettings& settings) {
    // Without a patrol, a gesture becomes a route of one stop where he stands, and he stays there.
    // With a patrol, gestures belong to the stops and this key of the entry is not read.
    if (entry["gesture"] && !entry["patrol"]) {
        settings.route.push_back(
            {.position = settings.position, .gesture = entry["gesture"].Choice(kGestures), .stays = true});
    }
    for (const Value& stop : entry["patrol"].Items()) settings.route.push_back(ReadStop(level, stop));
    // A patrol begins and ends where he stands, unless he is to stay at its end.
    if (entry["patrol"] && !settings.route.empty() && !settings.route.back().stays) {
        // Standing at S with stops A and B, he gets the route S, A, B; if B has `stay`, it is just
        // A, B.
        settings.route.insert(settings.route.begin(), {.position = settings.position});
    }
    settings.routeLoops = entry["loop"].Flag();
}

void MarkSoldier(LevelBuild& level, const Value& entry, const SoldierSettings& settings, Object& soldier) {
    using enum PlanMark::Kind;
    // One who holds his post may be on a roof or behind a gun, so he is marked as a perch, which
    // FindUnreachable does not ask about.
    PlanMark& mark =
        level.Mark(settings.orders == Orders::Hold ? Perch : Soldier, entry, settings.position, soldier);
    // Riflemen go without a label unless the entry names them; a name in the entry replaces the
    // label of any kind.
    if (settings.kind != SoldierKind::Rifleman) mark.label = soldier.name();
    if (entry["name"]) mark.label = entry["name"].Text();
    mark.line = {settings.position};
    for (const PatrolStop& stop : settings.route) mark.line.push_back(stop.position);
    // Closes the drawn line, as a looping route leads back to the beginning.
    if (settings.routeLoops) mark.line.push_back(settings.position);
}

}  // namespace

SoldierKind ReadSoldierKind(const Value& kind) {
    return kind.Choice(kKinds, SoldierKind::Rifleman);
}

Reinforcements ReadReinforcements(LevelBuild& level, const Value& points, const Value& secondsApart) {
    Reinforcements read;
    // The present value is handed over as the fallback, so a missing key leaves the default of
    // Reinforcements.
    read.secondsApart = secondsApart.Positive(read.secondsApart);
    for (const Value& point : points.Items()) {
        read.points.push_back(level.Place(point));
        level.Mark(PlanMark::Kind::Spawn, point, read.points.back());
    }
    return read;
}

Object& BuildEnemy(LevelBuild& level, const Value& entry, const Value& squad, bool mainObjective) {
    // The entry's own value wins over the squad's. Keys that are read without this, such as `at`,
    // `calls` and `patrol`, belong to one soldier and are never taken from the squad.
    const auto shared = [&](std::string_view key) { return entry[key].Or(squad[key]); };
    SoldierSettings settings{.kind = ReadSoldierKind(shared("kind")),
                             .position = level.Place(entry["at"]),
                             .yaw = ReadFacing(shared("face"), entry["at"].Point()),
                             .orders = shared("orders").Choice(kOrders, Orders::Guard),
                             .calls = ReadReinforcements(level, entry["calls"], entry["every"]),
                             .slowBullet = shared("slow_bullet").Flag(),
                             .mainObjective = mainObjective};
    settings.sightRange = shared("sight").Positive(settings.sightRange);
    if (shared("gun")) settings.gun = shared("gun").Choice(kGunWords);
    // Tested after the gun is settled, so it also catches a launcher that came from the squad, and
    // before anything is built.
    if (settings.gun == Gun::RocketLauncher) shared("gun").Fail("a soldier cannot fire a launcher");
    ReadRoute(level, entry, settings);

    Object& soldier = BuildSoldier(settings);
    soldier.SetParent(level.root);
    level.Name(entry, soldier);
    MarkSoldier(level, entry, settings, soldier);
    if (settings.orders == Orders::Hunt) level.afterBriefing.emplace_back(soldier);
    return soldier;
}

}  // namespace bw
