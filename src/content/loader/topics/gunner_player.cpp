/*
 * Puts the player behind a gun, which stays where the entry says or, with a `route`, rides on a
 * lorry. The rig is built first, since the lorry's run is built for its gun.
 */
#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/vehicles/car_run.h"
#include "content/vehicles/mounted_gun.h"
#include "engine/addons/camera_rig/track.h"
#include "game/level/services/sound_effects_helper.h"

namespace bw::Topics {

LevelPlayer AtTheGun(LevelBuild& level, const Value& entry) {
    const Vec3 start = level.Place(entry["at"]);
    const float yaw = ReadFacing(entry["face"], entry["at"].Point());
    const Value route = entry["route"];
    // On a lorry, `at` is the place of the lorry, and the gun starts at the bed's offset from it,
    // turned with the yaw. The start mark stays at `at`.
    const GunnerRig rig = BuildGunnerRig(route ? start + FromEuler(0, yaw, 0) * kLorryBed : start, yaw,
                                         static_cast<bool>(route));
    level.sounds->HeadShootObj = rig.hud.headShot;
    level.Mark(PlanMark::Kind::Start, entry["at"], start);
    if (route) {
        std::vector<LorryStop> points;
        for (const Value& point : route.Items()) {
            if (!point.IsTable()) {
                points.push_back({level.Place(point)});
                continue;
            }
            // A stop given as a table may have a `wait`; without one the lorry waits 0, as at a
            // bare point.
            points.push_back({level.Place(point["at"]), point["wait"].Positive(0)});
        }
        if (points.empty()) route.Fail("the lorry needs a point to drive to");
        Object& lorry = BuildCarRun(*rig.gun, points);
        level.SleepThroughBriefing(*lorry.Get<TrackCart>());
        // Draws the route with the start mark, which must still be the last one: no other mark may
        // be added between its making and this line.
        for (const LorryStop& point : points) level.plan.marks.back().line.push_back(point.at);
    }
    return {.root = rig.gun,
            .cameraRig = rig.camera,
            .camera = rig.camera,
            .controls = rig.hud.controls,
            .hud = rig.hud,
            .figure = rig.gunner};
}

}  // namespace bw::Topics
