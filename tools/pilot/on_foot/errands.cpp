/*
 * Turns the known targets and the state of the level into one place to walk to. Choose tries
 * health, a missing weapon, the chain's next point and then a target, and the first that yields a
 * place wins. For a target that he cannot simply walk up to, PlaceToShoot searches rings of the
 * navigation mesh for a spot with a clear view. It keeps that spot, the target and the spots that
 * failed from call to call, so that he does not waver between goals.
 */
#include "pilot/on_foot/errands.h"

#include <span>

#include "engine/addons/minimap/radar.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/level/objectives/point_collision.h"
#include "game/level/objectives/wave_mission.h"
#include "game/player/movement/player_control.h"
#include "game/player/player_health.h"
#include "game/player/weapons/weapon_pickups.h"
#include "pilot/on_foot/arsenal.h"
#include "pilot/perception.h"
#include "pilot/soldier_controls.h"

namespace bw {
namespace {

constexpr float kHurt = 0.55f;
constexpr float kPickupRange = 45;
constexpr float kEyeHeight = 1.6f;
constexpr float kArrived = 1;
constexpr float kSameVantage = 3;
// 24 places stand 15 degrees apart: about 1.3 m on the ring of 5 m, and 13 m on that of 50 m.
constexpr int kPlacesInRing = 24;
constexpr float kRingReach = 3;
constexpr std::array kVantageRings{5.0f, 10.0f, 16.0f, 24.0f, 34.0f, 50.0f};
/// A person without a scope goes no farther off a gun's crew than the nearer rings: from the last he cannot
/// make them out well enough to hit.
constexpr size_t kRingsForACrew = 5;
constexpr std::array kShelterRings{11.0f, 16.0f};

float DistanceTo(Vec3 place) {
    return Distance(place, OnFoot::Position());
}

bool CanWalkTo(Vec3 place) {
    return Navigation::FindRoute(OnFoot::Position(), place).complete;
}

/// The nearest of the places that is `suitable` and can be walked to.
std::optional<Vec3> Nearest(std::vector<Vec3> places, const std::function<bool(Vec3)>& suitable) {
    // Sorted by distance, the search can stop at the first place that passes, and a route is
    // sought just for places already found suitable.
    std::ranges::stable_sort(places, {}, DistanceTo);
    const auto found =
        std::ranges::find_if(places, [&](Vec3 place) { return suitable(place) && CanWalkTo(place); });
    return found == places.end() ? std::nullopt : std::optional(*found);
}

/// Points of the navigation mesh, at about his own height, on rings round `center`.
std::vector<Vec3> Around(Vec3 center, std::span<const float> radii) {
    std::vector<Vec3> places;
    // The rings lie at his height, not the center's, so a target on a tower still yields places on
    // the floor where he stands. Each point may shift by up to kRingReach to meet the mesh, and
    // directions without mesh in reach are left out.
    center.y = OnFoot::Position().y;
    for (const float radius : radii) {
        for (int i = 0; i < kPlacesInRing; ++i) {
            const Vec3 way = FromEuler(0, 360.0f * static_cast<float>(i) / kPlacesInRing, 0) * kForward;
            if (const auto point = Navigation::NearestPoint(center + way * radius, kRingReach))
                places.push_back(*point);
        }
    }
    return places;
}

std::optional<Vec3> NeededHealth() {
    // The bar's fill is a share of full health, so from 55 percent upward no pickup is looked for.
    if (PlayerControl::Instance->Get<PlayerHealth>()->HealthBar->fill() >= kHurt) return std::nullopt;
    std::vector<Vec3> places;
    for (const Ref<HealthItem>& item : FindAll<HealthItem>()) {
        if (Perception::Current().Knows(item->object())) places.push_back(item->object().position());
    }
    return Nearest(places, [](Vec3 place) { return DistanceTo(place) < kPickupRange; });
}

/// A launcher wherever it lies; a scoped rifle unless a gunner is nearer.
std::optional<Vec3> NeededWeapon(const std::vector<Target>& targets) {
    // Armour comes first, so a launcher that he can reach is fetched before a scoped rifle is
    // thought of.
    for (const auto& [kind, use] : {std::pair{Target::Kind::Armour, Arsenal::Use::Rocket},
                                    {Target::Kind::Gunner, Arsenal::Use::Scope}}) {
        float nearest = kInfinity;
        for (const Target& target : targets) {
            if (target.required && target.kind == kind)
                nearest = std::min(nearest, DistanceTo(target.points.front()));
        }
        // An infinite distance means that no required target of this kind is left, and then the
        // weapon is not worth a detour.
        if (nearest == kInfinity || Arsenal::Carries(use)) continue;
        std::vector<Vec3> places;
        for (const Ref<EquibWeapon>& item : FindAll<EquibWeapon>()) {
            if (Arsenal::UseOfSlot(item->WeaponIndex) == use && Perception::Current().Knows(item->object()))
                places.push_back(item->object().position());
        }
        // With the nearest required gunner 40 m away, a rifle at 30 m is fetched and one at 50 m
        // is left.
        const float range = use == Arsenal::Use::Rocket ? kInfinity : nearest;
        if (auto place = Nearest(places, [&](Vec3 each) { return DistanceTo(each) < range; })) return place;
    }
    return std::nullopt;
}

/// The point of the chain's step under way, if there is a chain.
Ref<Object> CurrentStep() {
    const Ref<PointsCollection> chain = FindFirst<PointsCollection>();
    return chain ? chain->current() : nullptr;
}

std::optional<Vec3> NextPoint() {
    const Ref<Object> point = CurrentStep();
    // A step without a collider is passed over here; ObjectiveMarker may still lead a person to
    // it, once no target is wanted.
    const bool known =
        point && point->activeInScene() && point->Get<Collider>() && Perception::Current().Knows(*point);
    return known ? std::optional(point->position()) : std::nullopt;
}

/// The objective marker over the picture, where it points: the guide's, or that of the chain's step.
std::optional<Vec3> ObjectiveMarker() {
    for (const Ref<RadarItem>& marker : FindAll<RadarItem>()) {
        // The guide's marker counts without asking Perception, unlike the chain's step below.
        if (marker->enabled() && marker->object().name() == "Guide") return marker->object().position();
    }
    const Ref<Object> point = CurrentStep();
    if (point && point->activeInScene() && Perception::Current().Knows(*point)) return point->position();
    return std::nullopt;
}

}  // namespace

std::optional<Vec3> Errands::Choose(const std::vector<Target>& targets, bool restless) {
    if (auto place = NeededHealth()) return place;
    if (auto place = NeededWeapon(targets)) return place;
    if (auto place = NextPoint()) return place;

    const bool waves = restless && KillAllEnemies_EnemiesInstantiatingMission::Instance;
    const Target* nearest = nullptr;
    // He keeps to the one he has set out for, since the way to it may lead nearer to another.
    const auto remoteness = [&](const Target& target) {
        // The stalked target counts as 0 m away: at 30 m it still wins over another at 10 m, until
        // it is no longer among the wanted ones.
        return target.object == stalked_ ? 0 : DistanceTo(target.points.front());
    };
    for (const Target& target : targets) {
        const bool wanted = target.required || (waves && target.kind == Target::Kind::Soldier);
        if (wanted && (!nearest || remoteness(target) < remoteness(*nearest))) nearest = &target;
    }
    if (nearest) return PlaceToShoot(*nearest);
    return Perception::Current().PlaysAsAPerson() ? ObjectiveMarker() : std::nullopt;
}

Vec3 Errands::PlaceToShoot(const Target& target) {
    const Vec3 position = target.object->position();
    // A change of target forgets the old spot and the failures, which were judged by the view of
    // another target.
    if (std::exchange(stalked_, target.object) != target.object) {
        vantage_.reset();
        tried_.clear();
    }
    // A soldier who stands within 1 m of the mesh and can be reached is walked up to, with no
    // search for a vantage.
    if (target.kind == Target::Kind::Soldier && Navigation::NearestPoint(position, 1) && CanWalkTo(position))
        return position;

    // Errands are for when there is nothing to shoot, so having arrived and still being asked
    // means that this spot has failed.
    if (vantage_ && DistanceTo(*vantage_) < kArrived)
        tried_.push_back(*std::exchange(vantage_, std::nullopt));
    if (!vantage_) {
        const bool nearer = target.kind == Target::Kind::Gunner && Perception::Current().PlaysAsAPerson() &&
                            !Arsenal::Carries(Arsenal::Use::Scope);
        const std::span<const float> rings =
            nearer ? std::span<const float>(kVantageRings).first(kRingsForACrew) : kVantageRings;
        // Searched just when no spot is held, since it may test up to 144 places for a view from
        // eye height. Spots within 3 m of a failed one count as the same.
        vantage_ = Nearest(Around(position, rings), [&](Vec3 place) {
            const auto same = [&](Vec3 other) { return Distance(place, other) < kSameVantage; };
            return std::ranges::none_of(tried_, same) && VisiblePoint(target, place + kUp * kEyeHeight);
        });
    }
    // With nothing left to try, the failures are forgotten so that the next call starts afresh;
    // for now he heads for the target itself.
    if (!vantage_) tried_.clear();
    return vantage_.value_or(position);
}

std::optional<Vec3> ShelterFrom(Vec3 bomb) {
    // A place meant for the ring of 11 m may have moved 3 m toward the bomb, so what is left must
    // lie more than 9 m from it. That exceeds the 8 m at which Infantry counts him clear, so he
    // can stop there and set it off.
    return Nearest(Around(bomb, kShelterRings),
                   [&](Vec3 place) { return Distance(place, bomb) > kShelterRings[0] - 2; });
}

}  // namespace bw
