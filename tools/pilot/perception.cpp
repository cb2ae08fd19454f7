/*
 * Holds the one Perception in force for the whole program and the two kinds there are. AllKnowing,
 * the default, grants everything; ScreenLimited answers from the Lookout's sightings and from the
 * radar and the map. PainBearing asks the one in force too, and gives nothing under AllKnowing.
 */
#include "pilot/perception.h"

#include "engine/addons/minimap/map.h"
#include "engine/addons/minimap/radar.h"
#include "game/player/hud/pain_direction_indicator.h"
#include "pilot/newcomer/limits.h"
#include "pilot/sight/lookout.h"

namespace bw {
namespace {

class AllKnowing final : public Perception {
public:
    bool MayEngage(const Object&) override { return true; }
    bool Knows(const Object&) override { return true; }
    bool PlaysAsAPerson() const override { return false; }
};

/// Whether a marker over the picture or an item on the map shows where it is.
bool OnTheInterface(const Object& thing) {
    if (const Ref<RadarItem> item = thing.GetInTree<RadarItem>(); item && item->enabled()) {
        for (const Ref<RadarView>& view : FindAll<RadarView>()) {
            // One view that can place the item is enough; an item that is switched off is not
            // looked up at all.
            if (view->Locate(*item)) return true;
        }
    }
    if (const Ref<MapItem> item = thing.GetInTree<MapItem>(); item && item->enabled()) {
        for (const Ref<MapView>& view : FindAll<MapView>()) {
            if (view->Locate(*item)) return true;
        }
    }
    return false;
}

class ScreenLimited final : public Perception {
public:
    bool MayEngage(const Object& thing) override {
        // Tracking comes before the question, so asking about a thing is also what puts it under
        // the lookout's watch. He may engage only when it has been in sight for the whole reaction
        // time; no sighting means no.
        Lookout::Current().Track(thing);
        const std::optional<float> seen = Lookout::Current().InSightFor(thing);
        return seen && *seen >= NewcomerLimits::kReactionSeconds;
    }
    bool Knows(const Object& thing) override {
        // A thing seen recently enough stays known after it leaves the view; otherwise the radar
        // or the map must show it.
        return Lookout::Current().SeenWithin(thing, NewcomerLimits::kMemorySeconds) || OnTheInterface(thing);
    }
    bool PlaysAsAPerson() const override { return true; }
};

std::unique_ptr<Perception>& Adopted() {
    // Made on first use and filled from the start, so Current can dereference it before anything
    // is adopted.
    static std::unique_ptr<Perception> adopted = std::make_unique<AllKnowing>();
    return adopted;
}

}  // namespace

Perception& Perception::Current() {
    return *Adopted();
}

void Perception::Adopt(std::unique_ptr<Perception> perception) {
    // Null brings the default back, which keeps the pointer from ever being empty. The old one is
    // destroyed here, so a reference from Current must not be kept across this call.
    Adopted() = perception ? std::move(perception) : std::make_unique<AllKnowing>();
}

std::unique_ptr<Perception> NewcomersPerception() {
    return std::make_unique<ScreenLimited>();
}

std::optional<Vec3> PainBearing(Vec3 from) {
    const Ref<PainDirectionIndicator> pain = PainDirectionIndicator::Instance;
    if (!Perception::Current().PlaysAsAPerson() || !pain || !pain->arrow || !pain->arrow->activeInScene() ||
        !pain->Target)
        return std::nullopt;
    // The arrow shows which way the shot came from, and no more.
    return Normalized(Flat(pain->Target->position() - from));
}

}  // namespace bw
