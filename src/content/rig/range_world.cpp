#include "content/rig/range_world.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/rig/explosives.h"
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
constexpr float kLadderWidth = 0.55f, kLadderTop = 3.9f;
constexpr float kLiftSlab = 2.4f, kLiftSpeed = 0.01f;  ///< Metres in a sixtieth of a second.
constexpr float kRaftSize = 1.6f, kRaftSpeed = 0.012f;
const Color kUnderwaterFog = Color::Hex(0x1f4a52);

Object& MakeAt(std::string name, Vec3 position) {
    Object& made = Object::Make(std::move(name));
    made.SetPosition(position);
    return made;
}

/// A trigger that shots and blasts pass by.
Object& AddVolume(Object& parent, std::string name, Vec3 localCentre, Vec3 size) {
    Object& volume = parent.AddChild(std::move(name), localCentre);
    volume.SetLayer(Layer::Sensor);
    volume.Add<BoxShape>(size).SetTrigger(true);
    return volume;
}

MeshPtr LadderMesh(float height) {
    MeshBuilder mesh(5);
    mesh.Paint(Palette::kRust).Vary(0.06f);
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({side * kLadderWidth / 2, height / 2, 0}, {0.05f, height, 0.06f});
    mesh.Paint(Palette::kGunmetal).Vary(0.05f);
    for (float rung = 0.3f; rung < height; rung += 0.3f)
        mesh.Cylinder({-kLadderWidth / 2, rung, 0}, {kLadderWidth / 2, rung, 0}, 0.02f, 5);
    return mesh.Finish();
}

/// A ladder against a wall whose face is at `foot`, for a climber who faces along `facing`.
void PlaceLadder(Vec3 foot, Vec3 facing, float height) {
    Object& ladder = Object::Make("Ladder");
    ladder.Place(foot - facing * 0.05f, LookAlong(facing));
    ladder.Add<Model>(LadderMesh(height));
    AddVolume(ladder, "Climb", {0, height / 2 + 0.3f, -0.35f}, {0.9f, height + 0.6f, 0.8f}).Add<Ladder>();
}

/// The surface of the water, seen from above or, with `down`, from below.
MeshPtr WaterSheet(float width, bool down) {
    constexpr int kCells = 6;
    MeshBuilder mesh(down ? 9 : 10);
    mesh.Vary(0.05f);
    const float cell = width / kCells;
    for (int x = 0; x < kCells; ++x) {
        for (int z = 0; z < kCells; ++z) {
            mesh.Paint(Palette::kWater.Shaded(down ? 1.35f : 0.85f + 0.05f * ((x * 7 + z * 3) % 4)));
            const Vec3 a{x * cell - width / 2, 0, z * cell - width / 2};
            const Vec3 b = a + Vec3{cell, 0, 0}, c = a + Vec3{cell, 0, cell}, d = a + Vec3{0, 0, cell};
            down ? mesh.Quad(a, b, c, d) : mesh.Quad(a, d, c, b);
        }
    }
    return mesh.Finish();
}

void BuildTank() {
    using namespace Range;
    const float half = kTankWidth / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const SceneryForm wall{{kTankWidth + kWallThickness, kTankWall, kWallThickness}};
        PlaceScenery("high-wall", kTank + Vec3{0, 0, half * side}, 0, wall);
        PlaceScenery("high-wall", kTank + Vec3{half * side, 0, 0}, 90, wall);
    }
    const float inner = kTankWidth - kWallThickness;
    Object& top = MakeAt("Water Surface", kTank + kUp * kTankWater);
    top.Add<Model>(WaterSheet(inner, false)).castsShadow = false;
    Object& below = MakeAt("Water From Below", kTank + kUp * (kTankWater - 0.02f));
    below.Add<Model>(WaterSheet(inner, true)).castsShadow = false;

    Object& water = MakeAt("Tank Water", kTank);
    auto& zone =
        AddVolume(water, "Water", kUp * (kTankWater / 2), {inner, kTankWater, inner}).Add<WaterZone>();
    zone.waterPlaneTop = top;
    zone.waterPlane = below;
    zone.underwaterFogEnabled = true;
    zone.underwaterFogColor = kUnderwaterFog;
    zone.underwaterLinearFogStart = 0;
    zone.underwaterLinearFogEnd = 9;
    zone.underwaterLightEnabled = true;
    zone.underwaterLightColor = Color::Hex(0x3d7480);
    zone.changeSunlightColor = true;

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
    const Vec3 start = kTank + Vec3{2.4f, kTankWater + 0.06f, -2.4f};
    Object& raft = MakeAt("Raft", start);
    raft.SetLayer(KitLayer::World);
    raft.Add<Model>(RaftMesh());
    raft.Add<BoxShape>(Vec3{kRaftSize, 0.18f, kRaftSize}, kUp * -0.09f);
    raft.Add<RigidBody>().SetKinematic(true);
    auto& drift = raft.Add<MovingPlatform>();
    drift.speed = kRaftSpeed;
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
    lift.Add<EdgeClimbTrigger>();
    AddVolume(ledge, "Re-arm", {3, 1, 0}, {1, 2, 3}).Add<EdgeClimbTriggerActivate>().triggerToActivate =
        lift.Get<BoxShape>();
}

MeshPtr LiftMesh() {
    MeshBuilder mesh(12);
    mesh.Paint(Palette::kSteel).Vary(0.05f);
    mesh.Box({0, -0.15f, 0}, {kLiftSlab, 0.3f, kLiftSlab}, 0.02f);
    mesh.Paint(Palette::kSignalYellow);
    for (const float side : {-1.0f, 1.0f})
        mesh.Box({0, 0.005f, side * (kLiftSlab / 2 - 0.08f)}, {kLiftSlab, 0.012f, 0.1f});
    return mesh.Finish();
}

MeshPtr ShaftMesh(float height) {
    MeshBuilder mesh(13);
    mesh.Paint(Palette::kRust).Vary(0.07f);
    const float reach = kLiftSlab / 2 + 0.12f;
    for (const float x : {-reach, reach}) {
        for (const float z : {-reach, reach}) mesh.Box({x, height / 2, z}, {0.12f, height, 0.12f});
        mesh.Box({x, height, 0}, {0.12f, 0.12f, reach * 2});
    }
    return mesh.Finish();
}

void BuildLift() {
    using namespace Range;
    const float top = kPlatformHeight;
    Object& shaft = MakeAt("Lift Shaft", kLift);
    shaft.Add<Model>(ShaftMesh(top + 1.2f));

    Object& lift = MakeAt("Lift", kLift + kUp * top);
    lift.SetLayer(KitLayer::World);
    lift.Add<Model>(LiftMesh());
    lift.Add<BoxShape>(Vec3{kLiftSlab, 0.3f, kLiftSlab}, kUp * -0.15f);
    lift.Add<RigidBody>().SetKinematic(true);
    auto& ride = lift.Add<MovingElevator>();
    ride.speed = kLiftSpeed;
    // At rest its slab lies half sunk, and what kills a man below it lies deeper than his feet.
    ride.pointB = MakeAt("Lift Bottom", kLift + kUp * 0.15f);
    AddVolume(lift, "Crush", kUp * -0.4f, {kLiftSlab - 0.2f, 0.2f, kLiftSlab - 0.2f})
        .Add<ElevatorCrushCollider>();
}

/// Whatever falls through the world ends here.
void BuildFloorBelow() {
    Object& floor = MakeAt("Below The World", kUp * -30.0f);
    floor.SetLayer(Layer::Sensor);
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
