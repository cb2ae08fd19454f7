#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/vehicles/mounted_gun.h"
#include "game/level/services/sound_effects_helper.h"

namespace bw::Topics {

LevelPlayer AtTheGun(LevelBuild& level, const Value& entry) {
    const Vec3 position = level.Place(entry["at"]);
    const GunnerRig rig = BuildGunnerRig(position, ReadFacing(entry["face"], entry["at"].Point()));
    level.sounds->HeadShootObj = rig.hud.headShot;
    level.Mark(PlanMark::Kind::Start, entry["at"], position);
    return {rig.gun, rig.camera, rig.camera, rig.hud.controls, rig.hud, nullptr, std::nullopt};
}

}  // namespace bw::Topics
