#include "content/rig/kit_world.h"

#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/rig/explosives.h"
#include "content/rig/water_banks.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/shapes.h"

namespace bw::Topics {
namespace {

/// What the kit's world needs: the first-person player.
void RequireFirstPerson(const LevelBuild& level, const Value& value) {
    if (value && !level.player.firstPerson) value.Fail("this is for a first-person player only");
}

Object& Keep(LevelBuild& level, Object& piece) {
    piece.SetParent(level.root);
    return piece;
}

/// How far from the end of a ladder or a lift a climber or rider finds his feet.
constexpr float kFooting = 1.5f;
constexpr float kLiftFooting = 2.5f;  ///< From the middle of its slab.
constexpr float kShoreSpacing = 1;    ///< Between the places in the water where a swimmer is looked for.

/// A place that is looked for on the mesh, within `reach` of `near`.
struct Sought {
    Vec3 near;
    float reach;
};

std::vector<Vec3> Find(const std::vector<Sought>& places) {
    std::vector<Vec3> found;
    for (const auto& [near, reach] : places) {
        if (const std::optional<Vec3> ground = Navigation::NearestPoint(near, reach))
            found.push_back(*ground);
    }
    return found;
}

/// After the bake: the passage by which a climber, a rider or a swimmer gets between the places of the mesh
/// near `ends`, within `box`.
void AddPassage(LevelBuild& level, std::vector<Sought> ends, const Bounds& box) {
    level.Later([&level, ends = std::move(ends), box] {
        level.plan.passages.push_back(PlanPassage{.ends = Find(ends), .box = box});
    });
}

/// A swimmer gets out wherever the ground comes up to the surface, and in from its banks.
void AddSwim(LevelBuild& level, Vec3 floor, Vec2 size, float depth) {
    const Vec3 surface = floor + kUp * depth;
    std::vector<Sought> shallows;
    for (float x = -size.x / 2; x <= size.x / 2; x += kShoreSpacing) {
        for (float z = -size.y / 2; z <= size.y / 2; z += kShoreSpacing)
            shallows.push_back({surface + Vec3{x, -kFooting / 2, z}, kFooting / 2});
    }
    Bounds box;
    box.Add(floor - Vec3{size.x, 0, size.y} / 2.0f);
    box.Add(surface + Vec3{size.x, 0, size.y} / 2.0f);
    level.Later([&level, shallows = std::move(shallows), box] {
        level.plan.passages.push_back(
            PlanPassage{.ends = Find(shallows), .drops = FindBanks(box), .box = box});
    });
}

using Builder = Object& (*)(Vec3 position, float yaw);

constexpr Word<Builder> kExplosives[] = {
    {"drum", [](Vec3 position, float yaw) -> Object& { return PlaceExplosiveBarrel(position, yaw); }},
    {"mine", [](Vec3 position, float /*yaw*/) -> Object& { return PlaceMine(position); }},
};

}  // namespace

void Explosives(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const Builder build = entry["kind"].Choice(kExplosives);
        for (const Standing& standing : ReadStandings(entry)) {
            Object& device = Keep(level, build(level.environment.origin + standing.position, standing.yaw));
            level.Name(entry, device);
            level.Mark(PlanMark::Kind::Target, entry, device.position()).label = entry["kind"].Text();
        }
    }
}

void Ladders(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const float height = entry["height"].Positive();
        for (const Standing& standing : ReadStandings(entry)) {
            const Vec3 facing = FromEuler(0, standing.yaw, 0) * kForward;
            const Vec3 foot = level.environment.origin + standing.position;
            const Object& ladder = Keep(level, PlaceLadder(foot, facing, height));
            level.Mark(PlanMark::Kind::Trigger, entry, foot).label = "ladder";
            // From before its foot to over the wall at its top, as far as he climbs.
            AddPassage(level, {{foot - facing * 0.8f, kFooting}, {foot + facing + kUp * height, kFooting}},
                       ladder.FindChild("Climb")->Get<BoxShape>()->bounds());
        }
    }
}

void Water(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const Vec3 size = entry["size"].Point();
        if (size.x <= 0 || size.z <= 0) entry["size"].Fail("water needs a size in x and z");
        const float depth = entry["depth"].Positive();
        const Vec3 floor = level.Place(entry["at"]);
        Keep(level, PlaceWater(floor, {size.x, size.z}, depth));
        level.Mark(PlanMark::Kind::Trigger, entry, floor).label = "water";
        AddSwim(level, floor, {size.x, size.z}, depth);
    }
}

void Lifts(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const Vec3 bottom = level.Place(entry["at"]);
        const float height = entry["height"].Positive();
        Keep(level, PlaceLift(bottom, height));
        level.Mark(PlanMark::Kind::Trigger, entry, bottom).label = "lift";
        Bounds box;
        box.Add(bottom - Vec3{kLiftFooting, 0, kLiftFooting});
        box.Add(bottom + Vec3{kLiftFooting, height, kLiftFooting});
        AddPassage(level, {{bottom, kFooting}, {bottom + kUp * height, kLiftFooting}}, box);
    }
}

}  // namespace bw::Topics
