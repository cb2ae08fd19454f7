/*
 * Builds the player's tank at its start and returns its parts as the level's player.
 */
#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/vehicles/player_tank.h"
#include "game/level/services/sound_effects_helper.h"

namespace bw::Topics {

LevelPlayer InTank(LevelBuild& level, const Value& entry) {
    const Vec3 position = level.Place(entry["at"]);
    const float yaw = ReadFacing(entry["face"], entry["at"].Point());
    // The angle is wrapped first, so 350 counts as -10 and passes, while exactly 90 fails.
    if (std::abs(WrapAngle(yaw)) >= 90)
        entry["face"].Fail("a tank must start facing within 90 degrees of north");
    const PlayerTankRig rig = BuildPlayerTank(position, yaw);
    level.sounds->HeadShootObj = rig.hud.headShot;
    level.Mark(PlanMark::Kind::Start, entry["at"], position);
    // The camera also serves as the rig, and the empty last value stands where OnFoot gives its
    // PlayerRig.
    return {rig.tank, rig.camera, rig.camera, rig.hud.controls, rig.hud, nullptr, std::nullopt};
}

}  // namespace bw::Topics
