/*
 * Makes ladders, water and lifts from generated meshes, boxes and triggers. Each of these pieces
 * has a root where it meets the ground or wall, with the rest hung below it at local offsets. The
 * component that acts on the player sits on a trigger volume, and a lift has another on its moving
 * slab. Visible mesh and collision box are made separately, so their sizes have to be kept in
 * agreement.
 */
#include "content/rig/kit_world.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shapes.h"
#include "engine/render/model.h"
#include "game/common/layers.h"
#include "game/fpskit/rig/kit_layers.h"
#include "game/fpskit/world/carriers.h"
#include "game/fpskit/world/climbing.h"
#include "game/fpskit/world/water_zone.h"

namespace bw {
namespace {

constexpr float kLadderWidth = 0.55f;
// The speed comes to 0.6 metres a second, so a rise of 3 metres takes about 5 seconds.
constexpr float kLiftSlab = 2.4f, kLiftSpeed = 0.01f;  ///< Metres in a sixtieth of a second.
constexpr float kRestingSink = 0.15f;                  ///< Of the lift's slab, at the bottom.
const Color kUnderwaterFog = Color::Hex(0x1f4a52);
const Color kUnderwaterLight = Color::Hex(0x3d7480);
constexpr float kUnderwaterSight = 9;

Object& MakeAt(std::string name, Vec3 position) {
    Object& made = Object::Make(std::move(name));
    made.SetPosition(position);
    return made;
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

/// The surface of the water, seen from above or, with `down`, from below.
MeshPtr WaterSheet(Vec2 size, bool down) {
    constexpr float kCell = 1.3f;
    // Rounds to whole cells and then stretches them to fit: a width of 8 gives 6 cells of 1.33.
    // The minimum of 1 keeps very narrow water from dividing by zero.
    const int across = std::max(1, Round(size.x / kCell)), along = std::max(1, Round(size.y / kCell));
    MeshBuilder mesh(down ? 9 : 10);
    mesh.Vary(0.05f);
    const Vec2 cell{size.x / across, size.y / along};
    for (int x = 0; x < across; ++x) {
        for (int z = 0; z < along; ++z) {
            mesh.Paint(Palette::kWater.Shaded(down ? 1.35f : 0.85f + 0.05f * ((x * 7 + z * 3) % 4)));
            const Vec3 a{x * cell.x - size.x / 2, 0, z * cell.y - size.y / 2};
            const Vec3 b = a + Vec3{cell.x, 0, 0}, c = a + Vec3{cell.x, 0, cell.y},
                       d = a + Vec3{0, 0, cell.y};
            // The same corners in the opposite order turn the face over, so the two sheets face
            // opposite ways.
            down ? mesh.Quad(a, b, c, d) : mesh.Quad(a, d, c, b);
        }
    }
    return mesh.Finish();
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
    // The posts stand at 1.32 with inner faces at 1.26, which leaves 0.06 of play beside the
    // slab's edge at 1.2.
    const float reach = kLiftSlab / 2 + 0.12f;
    for (const float x : {-reach, reach}) {
        for (const float z : {-reach, reach}) mesh.Box({x, height / 2, z}, {0.12f, height, 0.12f});
        mesh.Box({x, height, 0}, {0.12f, 0.12f, reach * 2});
    }
    return mesh.Finish();
}

}  // namespace

Object& AddVolume(Object& parent, std::string name, Vec3 localCentre, Vec3 size) {
    Object& volume = parent.AddChild(std::move(name), localCentre);
    volume.SetLayer(Layer::Sensor);
    volume.Add<BoxShape>(size).SetTrigger(true);
    return volume;
}

Object& PlaceLadder(Vec3 foot, Vec3 facing, float height) {
    Object& ladder = Object::Make("Ladder");
    // `facing` must have length 1. The offset of 0.05 leaves 0.02 between the wall and the rails,
    // which are 0.06 deep.
    ladder.Place(foot - facing * 0.05f, LookAlong(facing));
    ladder.Add<Model>(LadderMesh(height));
    // The trigger spans from the foot to 0.6 above the ladder, and from 0.75 before it to 0.05
    // behind it, which is just the wall's face.
    AddVolume(ladder, "Climb", {0, height / 2 + 0.3f, -0.35f}, {0.9f, height + 0.6f, 0.8f}).Add<Ladder>();
    return ladder;
}

Object& PlaceWater(Vec3 floor, Vec2 size, float depth) {
    Object& water = MakeAt("Water", floor);
    Object& top = water.AddChild("Water Surface", kUp * depth);
    top.Add<Model>(WaterSheet(size, false)).castsShadow = false;
    // Two centimetres under the top sheet, so that the two do not lie in one plane and flicker.
    Object& below = water.AddChild("Water From Below", kUp * (depth - 0.02f));
    below.Add<Model>(WaterSheet(size, true)).castsShadow = false;

    auto& zone = AddVolume(water, "Volume", kUp * (depth / 2), {size.x, depth, size.y}).Add<WaterZone>();
    zone.waterPlaneTop = top;
    zone.waterPlane = below;
    zone.underwaterFogEnabled = true;
    zone.underwaterFogColor = kUnderwaterFog;
    zone.underwaterLinearFogStart = 0;
    zone.underwaterLinearFogEnd = kUnderwaterSight;
    zone.underwaterLightEnabled = true;
    zone.underwaterLightColor = kUnderwaterLight;
    zone.changeSunlightColor = true;
    return water;
}

void MakeCarriedSlab(Object& slab, const MeshPtr& mesh, Vec3 size) {
    slab.SetLayer(KitLayer::World);
    slab.Add<Model>(mesh);
    slab.Add<BoxShape>(size, kUp * (-size.y / 2));
    slab.Add<RigidBody>().SetKinematic(true);
}

Object& PlaceLift(Vec3 bottom, float top) {
    Object& shaft = MakeAt("Lift Shaft", bottom);
    shaft.Add<Model>(ShaftMesh(top + 1.2f));

    // The ride starts at the top. Its end point below hangs on the shaft, because as a child of
    // the lift it would move along with it.
    Object& lift = shaft.AddChild("Lift", kUp * top);
    MakeCarriedSlab(lift, LiftMesh(), {kLiftSlab, 0.3f, kLiftSlab});
    auto& ride = lift.Add<MovingElevator>();
    ride.speed = kLiftSpeed;
    // At rest its slab lies half sunk, and what kills a man below it lies deeper than his feet.
    ride.pointB = shaft.AddChild("Lift Bottom", kUp * kRestingSink);
    // Spans 0.3 to 0.5 under the slab's top, touching its underside. With the lift at rest at
    // 0.15, that is 0.15 to 0.35 below the ground.
    AddVolume(lift, "Crush", kUp * -0.4f, {kLiftSlab - 0.2f, 0.2f, kLiftSlab - 0.2f})
        .Add<ElevatorCrushCollider>();
    return shaft;
}

}  // namespace bw
