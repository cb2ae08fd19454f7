/*
 * Remembers for each listed thing whether the last look saw it, when the look began and where the
 * thing was. Watch drives it: it refreshes the list about every half second, judges each entry
 * through ScreenSight and updates its times, which the queries then read through Find. Times come
 * from the scene's clock, so Forget has to come between two levels.
 */
#include "pilot/sight/lookout.h"

#include "engine/scene/clock.h"
#include "game/common/layers.h"
#include "game/fpskit/npcs/air.h"
#include "game/fpskit/npcs/npc_registry.h"
#include "game/player/weapons/enemy_kill_bookkeeping.h"
#include "game/soldiers/enemies_manager.h"
#include "game/soldiers/enemy_ai.h"
#include "game/soldiers/sentries/survalance_camera.h"
#include "game/soldiers/sentries/turret.h"
#include "game/vehicles/tanks/tank_controller.h"
#include "pilot/sight/screen_sight.h"

namespace bw {
namespace {

/// Seconds between searches of the scene for threats that have come.
constexpr float kListEvery = 0.5f;
/// Out of sight for longer than this, a look begins anew.
constexpr float kBlink = 0.3f;

}  // namespace

Lookout& Lookout::Current() {
    static Lookout lookout;
    return lookout;
}

void Lookout::Forget() {
    sightings_.clear();
    // A time kept from a clock that had run further would make the age in Watch negative and put
    // off the first listing.
    listedAt_ = -kInfinity;
}

// Skips a thing that Find already matches, so a part of a listed soldier gets no second entry.
void Lookout::Track(const Object& thing) {
    if (thing.activeInScene() && !Find(thing)) sightings_.push_back({.thing = thing});
}

void Lookout::ListThreats() {
    listedAt_ = Clock::Now();
    // An entry takes its history with it: a thing found inactive here counts as never seen if it
    // comes back.
    std::erase_if(sightings_,
                  [](const Sighting& each) { return !each.thing || !each.thing->activeInScene(); });
    const auto add = [&](const Object& thing) { Track(thing); };
    if (EnemiesManager::instance) {
        for (const Ref<EnemyAI>& brain : EnemiesManager::instance->AllEnemies) {
            if (brain && EnemyKillBookkeeping::LivingSoldier(brain->object())) add(brain->object());
        }
    }
    for (const Ref<Turret>& gun : FindAll<Turret>()) add(gun->object());
    for (const Ref<EnemyTankController>& tank : FindAll<EnemyTankController>()) {
        if (tank->object().layer() != Layer::Sensor) add(tank->object());
    }
    for (const Ref<SurvalanceCamera>& camera : FindAll<SurvalanceCamera>()) add(camera->object());
    for (const Ref<AIR>& brain : FindAll<AIR>()) {
        if (brain->factionNum != Faction::kPlayers) add(brain->object());
    }
}

void Lookout::Watch() {
    const float now = Clock::Now();
    if (now - listedAt_ >= kListEvery) ListThreats();
    for (Sighting& each : sightings_) {
        const bool seen = each.thing && each.thing->activeInScene() && ScreenSight::Sees(*each.thing);
        if (seen) {
            // Needs the previous look's values, so it runs before lastSeen and inSight change.
            // Last seen at 10.0 and back at 10.2, the gap is under 0.3 and firstSeen stays; back
            // at 10.5, firstSeen becomes 10.5. A first sight has an infinite gap and begins a look
            // too.
            if (!each.inSight && now - each.lastSeen > kBlink) each.firstSeen = now;
            each.lastSeen = now;
            each.place = each.thing->position();
        }
        each.inSight = seen;
    }
}

const Lookout::Sighting* Lookout::Find(const Object& thing) const {
    for (const Sighting& each : sightings_) {
        // Both ways round, so that a soldier's limb finds the soldier, and a whole finds its
        // listed part.
        if (each.thing && (thing.IsWithin(*each.thing) || each.thing->IsWithin(thing))) return &each;
    }
    return nullptr;
}

std::optional<float> Lookout::InSightFor(const Object& thing) const {
    const Sighting* each = Find(thing);
    if (!each || !each->inSight) return std::nullopt;
    return Clock::Now() - each->firstSeen;
}

bool Lookout::SeenWithin(const Object& thing, float seconds) const {
    const Sighting* each = Find(thing);
    return each && Clock::Now() - each->lastSeen <= seconds;
}

std::optional<Vec3> Lookout::LastSeenAt(const Object& thing) const {
    const Sighting* each = Find(thing);
    if (!each || each->lastSeen == -kInfinity) return std::nullopt;
    return each->place;
}

}  // namespace bw
