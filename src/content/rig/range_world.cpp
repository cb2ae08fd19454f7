/*
 * Fills the test range with things to try: explosives, a water tank with ladders and a raft, a
 * ledge, a lift, and a floor far below for what falls. Positions come from the Range constants, so
 * pieces that belong together, such as raft and tank, line up without links between their
 * builders. BuildRangeWorld is the one entry point and runs each builder once.
 */
#include "content/rig/range_world.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/rig/explosives.h"
#include "content/rig/kit_world.h"
#include "content/rig/rig_figure.h"
#include "content/rig/test_range.h"
#include "content/scenery/scenery.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/atmosphere.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/move_player_and_camera.h"
#include "game/fpskit/world/props.h"
#include "game/fpskit/world/water_zone.h"
#include "game/player/movement/edge_climb_trigger_activate.h"

namespace bw {
namespace {

constexpr float kWallThickness = 0.4f;
constexpr float kLadderTop = 3.9f;
constexpr float kRaftSize = 1.6f, kRaftSpeed = 0.012f;

Object& MakeAt(std::string name, Vec3 position) {
    Object& made = Object::Make(std::move(name));
    made.SetPosition(position);
    return made;
}

void BuildTank() {
    using namespace Range;
    const float half = kTankWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // Walls are centred on the tank's edge and longer by one thickness, so that they fill the
        // corners: a width of 10 gives walls of 10.4 and, below, water 9.6 wide between the inner
        // faces.
        const SceneryForm wall{{kTankWidth + kWallThickness, kTankWall, kWallThickness}};
        PlaceScenery("high-wall", kTank + Vec3{0, 0, half * side}, 0, wall);
        PlaceScenery("high-wall", kTank + Vec3{half * side, 0, 0}, 90, wall);
    }
    const float inner = kTankWidth - kWallThickness;
    PlaceWater(kTank, {inner, inner}, kTankWater);

    // kTankLadder lies on the wall's middle line, so half a thickness each way reaches its two
    // faces, and the wall can be climbed from either side.
    PlaceLadder(kTankLadder + Vec3{0, 0, kWallThickness / 2}, -kForward, kLadderTop);
    PlaceLadder(kTankLadder - Vec3{0, 0, kWallThickness / 2}, kForward, kLadderTop);
}

MeshPtr RaftMesh() {
    constexpr int kPlanks = 6;
    MeshBuilder mesh(14);
    mesh.Paint(Palette::kTimber).Vary(0.08f);
    const float plank = kRaftSize / kPlanks;
    for (int i = 0; i < kPlanks; ++i)
        mesh.Box({(i + 0.5f) * plank - kRaftSize / 2, -0.05f, 0}, {plank * 0.92f, 0.1f, kRaftSize}, 0.01f);
    mesh.Paint(Palette::kWalnut);
    for (const float z : {-0.6f, 0.6f}) mesh.Box({0, -0.13f, z}, {kRaftSize, 0.08f, 0.14f});
    return mesh.Finish();
}

/// A raft that drifts to and fro across the tank, north-west and back.
void BuildRaft() {
    using namespace Range;
    // The slab is 0.18 thick with its top 0.06 above the water, so 0.12 is submerged. The path
    // crosses the tank's middle to the mirrored point; with half a raft of 0.8 it needs 3.2 free
    // on each side.
    const Vec3 start = kTank + Vec3{2.4f, kTankWater + 0.06f, -2.4f};
    Object& raft = MakeAt("Raft", start);
    MakeCarriedSlab(raft, RaftMesh(), {kRaftSize, 0.18f, kRaftSize});
    auto& drift = raft.Add<MovingPlatform>();
    drift.speed = kRaftSpeed;
    // The end points are objects of their own; as children of the raft they would move with it.
    drift.pointA = MakeAt("Raft West", start);
    drift.pointB = MakeAt("Raft East", start + Vec3{-4.8f, 0, 4.8f});
}

void BuildLedge() {
    using namespace Range;
    PlaceScenery("high-wall", kLedge, 90, {{3, kLedgeHeight, 1.2f}});
    Object& ledge = MakeAt("Ledge", kLedge);
    // From his knees to above his head once he stands on it, so that the pull takes him all the way.
    Object& lift =
        AddVolume(ledge, "Climb Over", {1.0f, kLedgeHeight / 2 + 1.4f, 0}, {0.8f, kLedgeHeight + 2.2f, 2.6f});
    // The box begins at the ledge's face, 0.6 from its middle, and spans from 0.3 above the
    // ledge's foot to 2.5 above its top.
    lift.Add<EdgeClimbTrigger>();
    AddVolume(ledge, "Re-arm", {3, 1, 0}, {1, 2, 3}).Add<EdgeClimbTriggerActivate>().triggerToActivate =
        lift.Get<BoxShape>();
}

void BuildLift() {
    PlaceLift(Range::kLift, Range::kPlatformHeight);
}

/// Whatever falls through the world ends here.
void BuildFloorBelow() {
    Object& floor = MakeAt("Below The World", kUp * -30.0f);
    floor.SetLayer(Layer::Sensor);
    // Four metres thick, from 28 to 32 below zero, so that a fast fall does not skip through it
    // between two steps.
    floor.Add<BoxShape>(Vec3{400, 4, 400});
    floor.Add<InstantDeathCollider>();
}

/// Insert puts him on the floor of the tank, facing the ladder; Delete shows the range from above the start.
void BuildSceneTools() {
    Object& tools = Object::Make("Scene Tools");
    auto& mover = tools.Add<MovePlayerAndCamera>();
    mover.movePos = MakeAt("Tank Floor", Range::kTank);
    mover.moveCamYaw = 0;
    Object& cinema = MakeAt("Cinema Camera", Range::kStart + Vec3{8, 10, -6});
    // Aims from the camera's own position, so it has to be placed first.
    cinema.SetRotation(LookAlong(Range::kTargets - cinema.position()));
    cinema.SetActive(false);
    mover.CinemaCameraObj = cinema;
}

void PlaceExplosives() {
    for (int i = 0; i < 2; ++i) {
        PlaceExplosiveBarrel(Range::kBarrels + kRight * (Range::kBarrelSpacing * i), i * 40.0f);
        PlaceMine(Range::kMines + kForward * (Range::kMineSpacing * i));
    }
}

}  // namespace

void BuildRangeWorld() {
    PlaceExplosives();
    BuildTank();
    BuildRaft();
    BuildLedge();
    BuildLift();
    BuildFloorBelow();
    BuildSceneTools();
    PlaceRigFigure(Range::kStart);
}

}  // namespace bw
