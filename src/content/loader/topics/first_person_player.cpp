#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/rig/fps_rig.h"
#include "content/rig/rig_figure.h"
#include "game/fpskit/world/world_recenter.h"

namespace bw::Topics {

LevelPlayer InFirstPerson(LevelBuild& level, const Value& entry) {
    const Vec3 position = level.Place(entry["at"]);
    BuildKitRegisters();
    const FpsRig rig = BuildFpsRig(position, ReadFacing(entry["face"], entry["at"].Point()));
    // Environments lie far from the origin, and a level's navigation mesh stays where it was baked.
    rig.player->Get<WorldRecenter>()->SetEnabled(false);
    PlaceRigFigure(position);
    level.Mark(PlanMark::Kind::Start, entry["at"], position);
    // The briefing hides the rig's readouts with the rest of the HUD.
    level.hud.push_back(rig.hud.canvas);
    return {.root = rig.player,
            .cameraRig = rig.camera,
            .camera = rig.mainCamera,
            .controls = rig.hud.controls,
            .hud = {},
            .secondFireButton = nullptr,
            .onFoot = std::nullopt,
            .firstPerson = true};
}

}  // namespace bw::Topics
