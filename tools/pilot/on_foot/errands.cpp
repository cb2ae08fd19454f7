#include "pilot/on_foot/errands.h"

#include "engine/ui/image.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "pilot/soldier_controls.h"

namespace bw {
namespace {

constexpr float kHurt = 0.55f;
constexpr float kPickupRange = 45;

std::optional<Vec3> Nearest(const std::vector<Vec3>& places, float range = kInfinity) {
    const auto distanceTo = [](Vec3 place) { return Distance(place, OnFoot::Position()); };
    const auto nearest = std::ranges::min_element(places, {}, distanceTo);
    return nearest != places.end() && distanceTo(*nearest) < range ? std::optional(*nearest) : std::nullopt;
}

template <class Kind>
std::vector<Vec3> PlacesOf() {
    std::vector<Vec3> places;
    for (const Ref<Kind>& each : FindAll<Kind>()) places.push_back(each->object().position());
    return places;
}

std::optional<Vec3> NeededPickup() {
    const bool hurt = PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill() < kHurt;
    return hurt ? Nearest(PlacesOf<HealthItem>(), kPickupRange) : std::nullopt;
}

std::optional<Vec3> RequiredTarget(const std::vector<Target>& targets) {
    std::vector<Vec3> places;
    for (const Target& target : targets) {
        if (target.required) places.push_back(target.object->position());
    }
    return Nearest(places);
}

}  // namespace

std::optional<Vec3> ChooseErrand(const std::vector<Target>& targets) {
    if (const std::optional<Vec3> pickup = NeededPickup()) return pickup;
    return RequiredTarget(targets);
}

}  // namespace bw
