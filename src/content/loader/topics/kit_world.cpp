#include "content/rig/kit_world.h"

#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/rig/explosives.h"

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
            Keep(level, PlaceLadder(level.environment.origin + standing.position, facing, height));
            level.Mark(PlanMark::Kind::Trigger, entry, level.environment.origin + standing.position).label =
                "ladder";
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
    }
}

void Lifts(LevelBuild& level, const Value& value) {
    RequireFirstPerson(level, value);
    for (const Value& entry : value.Items()) {
        const Vec3 bottom = level.Place(entry["at"]);
        Keep(level, PlaceLift(bottom, entry["height"].Positive()));
        level.Mark(PlanMark::Kind::Trigger, entry, bottom).label = "lift";
    }
}

}  // namespace bw::Topics
