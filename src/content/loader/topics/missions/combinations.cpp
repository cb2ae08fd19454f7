/*
 * Checks the level file for parts that are each valid but do not work together, such as objectives
 * that would spoil each other's counts. Entries are found by the text under one of their keys, and
 * a clash is reported at the value to change. The order of the objectives is checked first,
 * because the later checks look only at the first entry of a kind and rely on there being no
 * second.
 */
#include "content/loader/topics/missions/missions.h"
#include "engine/core/strings.h"
#include "game/common/selected_level.h"

namespace bw::Topics {
namespace {

/// The first entry of the list that has this text under `key`.
std::optional<Value> FindEntry(const Value& list, std::string_view key, std::string_view text) {
    for (const Value& entry : list.Items()) {
        // An entry without the key is passed over, since its text must not be asked for; one that
        // leaves its kind to the default is therefore not found.
        if (entry[key] && entry[key].Text() == text) return entry;
    }
    return std::nullopt;
}

// Each entry is compared with the kinds before it. "kill" and then "chain" passes, while "chain"
// and then "kill" fails at "kill".
void CheckOrder(const std::vector<Value>& objectives) {
    std::vector<std::string> seen;
    for (const Value& entry : objectives) {
        const std::string kind = entry["kind"].Text();
        if (std::ranges::count(seen, kind) > 0)
            entry.Fail(Concat("a level can have only one \"", kind, "\" objective"));
        // Comes after the test for duplicates, so a second chain is reported as a duplicate.
        if (std::ranges::count(seen, "chain") > 0)
            entry.Fail("the chain ends the level, so it must be the last objective");
        seen.push_back(kind);
    }
}

void CheckWaves(const Value& file) {
    const std::optional<Value> waves = FindEntry(file["objective"], "kind", "waves");
    if (waves && file["squad"]) file["squad"].Fail("a squad would hold the waves up");
}

void CheckHeavyGuns(const Value& file) {
    const std::optional<Value> gun = FindEntry(file["turrets"], "kind", "heavy");
    // A heavy gun matters only where the gunners must be counted; elsewhere it may stay unwrecked.
    if (!gun || !FindEntry(file["objective"], "kind", "gunners")) return;
    if (!FindEntry(file["pickups"], "gun", "rocket-launcher"))
        gun->Fail("nothing can wreck this gun; add a \"rocket-launcher\" to the pickups");
}

void CheckTankerSteps(const Value& file) {
    const std::optional<Value> chain = FindEntry(file["objective"], "kind", "chain");
    // The steps belong to the chain's entry, so there is nothing to search without one.
    const std::optional<Value> step = chain ? FindEntry((*chain)["steps"], "kind", "tanker") : std::nullopt;
    if (step && FindEntry(file["objective"], "kind", "cameras")) {
        step->Fail("a \"tanker\" step would be counted as one of the cameras");
    }
}

/// A rocket that wrecks a tank also counts it among the gunners, and a bomb wrecks one without counting it.
void CheckTanks(const Value& file) {
    const std::optional<Value> tanks = FindEntry(file["objective"], "kind", "tanks");
    if (!tanks) return;
    if (FindEntry(file["objective"], "kind", "gunners"))
        tanks->Fail("a rocket that wrecks a tank would count it among the \"gunners\" too");
    const std::optional<Value> chain = FindEntry(file["objective"], "kind", "chain");
    if (chain && FindEntry((*chain)["steps"], "kind", "bomb"))
        tanks->Fail("a bomb would wreck a tank without counting it");
}

}  // namespace

void CheckEnding(const LevelBuild& level, const Value& file) {
    // Any one of the three is enough, so this fails only when all are missing.
    if (file["objective"].Items().empty() && !file["tutorial"] && !file["time_limit"]) {
        file.Fail(
            "nothing ends this level; it needs an \"objective\", a \"time_limit\" or, on level 1, the "
            "\"tutorial\"");
    }
    // On other levels the dog needs no tutorial.
    if (level.number == kTutorialLevel && file["dog"].Flag() && !file["tutorial"])
        file["dog"].Fail("on the first level the dog needs its lesson in the \"tutorial\"");
}

void CheckObjectives(const Value& file) {
    CheckOrder(file["objective"].Items());
    CheckWaves(file);
    CheckHeavyGuns(file);
    CheckTankerSteps(file);
    CheckTanks(file);
}

}  // namespace bw::Topics
