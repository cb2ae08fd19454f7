#include "content/loader/map_picture.h"
#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/story/boundary_warning.h"
#include "engine/addons/minimap/map.h"
#include "game/level/hud_names.h"
#include "game/level/services/sound_effects_helper.h"
#include "game/player/camera/free_camera_look.h"

namespace bw::Topics {
namespace {

/// The briefing leaves the play camera at its pivot, facing north whichever way its rig faces. This turns it
/// back, and gives it a start from which to glide out.
class RightCamera final : public Component {
public:
    Ref<Object> camera;

private:
    void OnStart() override { camera->SetLocalPose({{0.3f, 0, -1.5f}}); }
};

void DrawMap(const LevelBuild& level) {
    MapView& map = *level.player.hud.map;
    map.pictureArea = level.plan.area.Extent(map.range);
    map.picture = DrawMapPicture({level.environmentRoot, level.root}, map.pictureArea,
                                 level.environment.origin.y, level.plan.area);
}

}  // namespace

LevelPlayer OnFoot(LevelBuild& level, const Value& entry) {
    const Vec3 position = level.Place(entry["at"]);
    const PlayerRig rig = BuildPlayerRig(position, ReadFacing(entry["face"], entry["at"].Point()));
    level.sounds->HeadShootObj = rig.hud.headShot;
    level.Mark(PlanMark::Kind::Start, entry["at"], position, rig.player);

    Object& handover = level.root.AddChild("CameraHandover");
    handover.Add<RightCamera>().camera = rig.view.camera;
    level.afterBriefing.emplace_back(handover);
    return {rig.player,
            rig.view.rig->object(),
            rig.view.camera,
            rig.hud.controls,
            rig.hud,
            rig.hud.secondFireButton,
            rig};
}

void Player(LevelBuild& level, const Value& value) {
    level.player = PlayerKindOf(value["kind"])(level, value);
    level.Name("player", *level.player.root);
    level.hud.emplace_back(level.objectives.canvas());
    if (const Ref<Object> status = level.player.hud.status) {
        status->SetName(std::string(HudName::Minimap));  // So that it is faded, and never switched off.
        level.hud.push_back(status);
        AddBoundaryWarning(*level.player.root, *status);
    }
    if (level.player.hud.map) level.Later([&level] { DrawMap(level); });
}

}  // namespace bw::Topics
