/*
 * Places the sentries of a level, its turrets and cameras, together with the player's dog, and
 * builds the two objectives that count sentries. Turrets and cameras are built below a group
 * object each, and the objective later finds that group by name and adds its counter there. So the
 * sentries must be read before their objectives. They also look ahead in the file, to learn
 * whether such an objective is there.
 */
#include "content/loader/standings.h"
#include "content/loader/topics/missions/missions.h"
#include "content/missions/companions/dog.h"
#include "content/missions/sentries/camera_post.h"
#include "content/missions/sentries/emplacement.h"
#include "engine/physics/collider.h"
#include "game/level/objectives/objective_counters.h"
#include "game/soldiers/sentries/survalance_camera.h"
#include "game/soldiers/sentries/turret.h"

namespace bw::Topics {
namespace {

using Kind = EmplacementSettings::Kind;

// The shortest "range" that an entry may ask for, in whole numbers.
constexpr int kShortestRange = 8;
/// A turret's bullets fly no farther.
constexpr int kLongestRange = 50;

constexpr Word<Kind> kKinds[] = {{"nest", Kind::Nest}, {"tower", Kind::Tower}, {"heavy", Kind::Heavy}};

// Asks the file and not the level, because the objective itself is built later than the sentries.
bool HasObjective(const Value& file, std::string_view kind) {
    return std::ranges::any_of(file["objective"].Items(),
                               [&](const Value& entry) { return entry["kind"].Text() == kind; });
}

float ReadRange(const Value& entry, float usual) {
    // The usual range is rounded, as the key takes whole numbers only.
    return static_cast<float>(entry["range"].Whole(kShortestRange, kLongestRange, Round(usual)));
}

void Place(LevelBuild& level, const Value& entry, const Standing& standing, Object& sentry,
           std::string label) {
    // Must come first: the mark below reads the position from the sentry.
    level.Put(sentry, standing.position, standing.yaw);
    level.Name(entry, sentry);
    level.Mark(PlanMark::Kind::Perch, entry, sentry.position(), sentry).label = std::move(label);
}

// Adds the counter to the group that already holds its targets, tracks its line with the icon, and
// adds the place of each target to the level's sights.
template <class Counter>
void Count(LevelBuild& level, const Value& entry, Object& group, Icon icon) {
    level.Translate(*level.objectives.Track(group.Add<Counter>(), "", icon).text, entry["text"]);
    for (const Object* target : group.children()) level.sights.push_back(target->position());
}

}  // namespace

void Dog(LevelBuild& level, const Value& value) {
    if (!value.Flag()) return;
    // Needs more than a first-person or tank player: the dog is built for the player on foot.
    if (!level.player.onFoot) value.Fail("the dog can only follow a player on foot");
    level.Name("dog", BuildDog(*level.player.onFoot));
}

void Turrets(LevelBuild& level, const Value& file) {
    const bool objective = HasObjective(file, "gunners");
    // Made even when the file has no turrets, because the objective looks it up and uses it
    // without a test for null.
    Object& counted = level.root.AddChild("EnemyCount1");
    for (const Value& entry : file["turrets"].Items()) {
        EmplacementSettings settings{.kind = entry["kind"].Choice(kKinds, Kind::Nest)};
        settings.range = ReadRange(entry, settings.range);
        // Counted only if there is an objective for it and the entry is not optional. Without the
        // objective no turret is counted, so a heavy gun may then be optional.
        settings.counted = !entry["optional"].Flag() && objective;
        if (objective && !settings.counted && settings.kind == Kind::Heavy) {
            entry["optional"].Fail("a heavy gun cannot be optional, since its wreck is always counted");
        }
        for (const Standing& standing : ReadStandings(entry)) {
            Object& emplacement = BuildEmplacement(settings);
            Place(level, entry, standing, emplacement, entry["kind"] ? entry["kind"].Text() : "nest");
            // Only counted turrets go below the group, since every child there is taken as a
            // target. The others stay where they were put.
            if (settings.counted) emplacement.SetParent(counted);
            // The turret's collider is held back during the briefing, not the whole emplacement.
            level.SleepThroughBriefing(*emplacement.GetInTree<Turret>()->Get<Collider>());
        }
    }
}

void Cameras(LevelBuild& level, const Value& file) {
    Object& all = level.root.AddChild("CameraCount");
    for (const Value& entry : file["cameras"].Items()) {
        const CameraPostSettings settings{ReadRange(entry, CameraPostSettings{}.range),
                                          HasObjective(file, "cameras")};
        for (const Standing& standing : ReadStandings(entry)) {
            Object& post = BuildCameraPost(settings);
            Place(level, entry, standing, post, "camera");
            // Unlike the turrets, every camera goes below its group, whether or not there is an
            // objective for them.
            post.SetParent(all);
            level.SleepThroughBriefing(*post.GetInTree<FieldOfView>());
        }
    }
}

void Gunners(LevelBuild& level, const Value& entry) {
    Object& group = *level.root.FindChild("EnemyCount1");
    // Also fails when all turrets are optional, as none of them is below the group then.
    if (group.childCount() == 0) entry.Fail("there are no \"turrets\" to silence");
    Count<EnemyCount1>(level, entry, group, Icon::Nest);
}

void AllCameras(LevelBuild& level, const Value& entry) {
    Object& group = *level.root.FindChild("CameraCount");
    if (group.childCount() == 0) entry.Fail("there are no \"cameras\" to destroy");
    Count<CameraCount>(level, entry, group, Icon::Camera);
}

}  // namespace bw::Topics
