#include "content/loader/standings.h"
#include "content/loader/topics/topics.h"
#include "content/rig/fps_rig.h"
#include "content/rig/rig_figure.h"
#include "game/fpskit/world/world_recenter.h"

namespace bw::Topics {
namespace {

constexpr Word<RigExtra> kExtras[] = {
    {"prone", RigExtra::Prone},
    {"lean", RigExtra::Lean},
    {"fire-mode", RigExtra::FireMode},
    {"third-person", RigExtra::ThirdPerson},
};

}  // namespace

LevelPlayer InFirstPerson(LevelBuild& level, const Value& entry) {
    const Vec3 position = level.Place(entry["at"]);
    BuildKitRegisters();
    // The controls beyond those of every fight, that this level calls for.
    std::vector<RigExtra> extras;
    for (const Value& name : entry["controls"].Items()) extras.push_back(name.Choice(kExtras));
    const FpsRig rig = BuildFpsRig(position, ReadFacing(entry["face"], entry["at"].Point()), extras);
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
