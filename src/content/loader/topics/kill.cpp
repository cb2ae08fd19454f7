/*
 * Turns one entry into an objective to kill squads. The soldiers of the chosen squads move below
 * one counter object, whose line of text is tracked, and the same soldiers go on to the guide as
 * one stage for each squad. The soldiers must be below the counter before it is checked for
 * children.
 */
#include "content/level/guide.h"
#include "content/loader/topics/topics.h"
#include "engine/addons/minimap/map.h"
#include "engine/core/strings.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/character_stats.h"

namespace bw::Topics {
namespace {

std::vector<Ref<Object>> ReadSquads(const LevelBuild& level, const Value& entry) {
    if (!entry["squads"]) return level.squads;
    std::vector<Ref<Object>> squads;
    for (const Value& name : entry["squads"].Items()) {
        squads.emplace_back(level.Named(name));
        // A name may stand for another object of the level, so it must also be among the level's
        // squads.
        if (std::ranges::count(level.squads, squads.back()) == 0)
            name.Fail(Concat('"', name.Text(), "\" is no squad"));
    }
    return squads;
}

/// Moves the squad's soldiers below the counter, and returns them.
Guide::Stage Enlist(const Object& squad, Object& counter) {
    // A copy, because SetParent takes soldiers away from the squad's own children during the loop.
    Guide::Stage soldiers(squad.children().begin(), squad.children().end());
    for (const Ref<Object>& soldier : soldiers) {
        soldier->SetParent(counter);
        soldier->Get<CharacterStats>()->EnemyNotDied = true;
        soldier->Get<MapItem>()->staysOnRim = true;
    }
    return soldiers;
}

}  // namespace

void Kill(LevelBuild& level, const Value& entry) {
    Object& counter = level.root.AddChild("EnemyCount");
    std::vector<Guide::Stage> stages;
    for (const Ref<Object>& squad : ReadSquads(level, entry)) {
        stages.push_back(Enlist(*squad, counter));
        level.sights.push_back(squad->position());
    }
    // Catches a level without squads as well as squads without soldiers.
    if (counter.childCount() == 0) entry.Fail("there is nobody to kill");

    level.Translate(*level.objectives.Track(counter.Add<EnemyCount>(), "").text, entry["text"]);
    BuildGuide(std::move(stages), *level.player.root).SetParent(level.root);
}

}  // namespace bw::Topics
