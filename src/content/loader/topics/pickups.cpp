/*
 * Builds a pickup at each standing of each entry, choosing the builder by the entry's kind from a
 * table of words.
 */
#include "content/level/pickups.h"

#include "content/loader/gun_words.h"
#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"

namespace bw::Topics {
namespace {

using Builder = Object& (*)(const Value& entry);

constexpr Word<Builder> kKinds[] = {
    {"health", [](const Value&) -> Object& { return BuildHealthPickup(); }},
    {"ammunition", [](const Value&) -> Object& { return BuildAmmunitionPickup(); }},
    {"weapon",
     [](const Value& entry) -> Object& { return BuildWeaponPickup(entry["gun"].Choice(kGunWords)); }},
};

}  // namespace

void Pickups(LevelBuild& level, const Value& value) {
    for (const Value& entry : value.Items()) {
        const Builder build = entry["kind"].Choice(kKinds);
        for (const Standing& standing : ReadStandings(entry)) {
            // Built anew for each standing, of which only the position is used, not the yaw.
            Object& pickup = level.Put(build(entry), standing.position);
            level.Name(entry, pickup);
            // A weapon is labelled with its gun, and an entry without one with its kind, such as
            // "health".
            level.Mark(PlanMark::Kind::Pickup, entry, pickup.position(), pickup).label =
                entry["gun"].Or(entry["kind"]).Text();
        }
    }
}

}  // namespace bw::Topics
