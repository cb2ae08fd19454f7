/*
 * Builds a fuel lorry with its burnt wreck, in two forms that differ in their colliders. Lorry and
 * BurntLorry share the cab and wheel code, with flags that leave out glass and tyres for the
 * wreck, and both shape the tank from TankRing sections. BuildLorry joins the two looks through a
 * ModelDestroy but adds no collider itself. BuildCountedTanker then gives tank, chassis and cab a
 * box each, while BuildTankerModel puts one box round the whole.
 */
#include "content/missions/targets/fuel_tanker.h"

#include "content/kit/lettering.h"
#include "content/missions/props.h"
#include "engine/physics/shapes.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/objectives/model_destroy.h"

namespace bw {
namespace {

const Vec3 kTankCenter{0, 1.85f, -1.2f};
const Vec3 kTankSize{2.1f, 1.6f, 3.9f};
const Vec3 kWholeSize{2.2f, 2.65f, 6.4f};
constexpr Color kTankPaint = Color::Hex(0xa9a48c);

void AddWheels(PieceBuilder& piece, bool tyres) {
    piece.Mirrored([&](float) {
        for (const float z : {2.2f, -1.1f, -2.2f}) {
            // Lays the lathe's upright axis across the lorry, with negative heights on the
            // outside. The hub is 0.48 up, the tyre's radius, so the wheels just touch the ground.
            const auto hub = piece.At({0.92f, 0.48f, z}, {0, 0, 90});
            if (tyres) {
                piece.Use(Pattern::Plain, Palette::kRubber.Shaded(1.2f));
                piece.Lathe(
                    {{0.28f, -0.15f}, {0.42f, -0.15f}, {0.48f, -0.08f}, {0.48f, 0.08f}, {0.42f, 0.15f}}, 12);
            }
            piece.Use(Pattern::Metal, kEnemyPaint)
                .Lathe({{0.08f, -0.21f}, {0.13f, -0.16f}, {0.29f, -0.16f}, {0.29f, 0.1f}}, 10);
        }
    });
}

void AddCab(PieceBuilder& piece, bool glazed) {
    piece.Use(Pattern::Metal, Palette::kGunmetal.Shaded(0.8f)).Box({0, 0.75f, 0}, {1.1f, 0.3f, 6.1f});
    piece.Box({0, 0.62f, 3.12f}, {2.1f, 0.16f, 0.1f});
    piece.Use(Pattern::Corrugated, Palette::kGunmetal).Box({0, 1.2f, 3.02f}, {0.75f, 0.6f, 0.05f});
    piece.Use(Pattern::Metal, kEnemyPaint)
        .TaperedBox({0, 0.8f, 2.45f}, {1.2f, 1.15f}, {0, 1.6f, 2.42f}, {1, 1.15f}, 0.1f);
    piece.Box({0, 1.25f, 1.38f}, {1.95f, 0.9f, 1.15f}, 0.07f);
    piece.Box({0, 2.3f, 1.32f}, {1.88f, 0.14f, 1.08f}, 0.06f);
    piece.Box({0, 1.95f, 0.87f}, {1.84f, 0.6f, 0.1f});
    for (const float x : {-0.89f, 0.0f, 0.89f})
        piece.Beam({x, 1.65f, 1.9f}, {x, 2.27f, 1.8f}, Vec2{0.08f}, kForward);
    piece.Mirrored([&](float) {
        piece.Use(Pattern::Metal, kEnemyPaint.Shaded(0.85f))
            .Beam({0.88f, 1.05f, 1.9f}, {0.88f, 1.05f, 2.6f}, {0.48f, 0.06f});
        piece.Beam({0.88f, 1.05f, 2.58f}, {0.88f, 0.75f, 2.95f}, {0.48f, 0.06f});
        piece.Box({0.9f, 1.03f, -1.65f}, {0.44f, 0.05f, 2.3f});
        piece.Cone({0.75f, 1.24f, 2.6f}, {0.75f, 1.24f, 2.8f}, 0.06f, 0.13f);
        piece.Use(Pattern::Plain, Palette::kLinen)
            .Cylinder({0.75f, 1.24f, 2.8f}, {0.75f, 1.24f, 2.81f}, 0.11f);
    });
    if (glazed)
        piece.Use(Pattern::Plain, Palette::kGlass)
            .TaperedBox({0, 1.68f, 1.39f}, {1.8f, 1}, {0, 2.25f, 1.34f}, {1.76f, 0.92f});
}

// A cross-section of the tank at z from its centre, not from the lorry's origin. A scale of 1
// gives the full 2.1 by 1.6; TankRing(1.95, 0.6) is 1.26 by 0.96 and lies at z 0.75.
Ring TankRing(float z, float scale) {
    return Ring::Upright(Oval(Vec2{kTankSize} / 2.0f * scale, 14, 0.25f), kTankCenter + kForward * z);
}

void AddTank(PieceBuilder& piece) {
    const float end = kTankSize.z / 2;
    piece.Use(Pattern::Metal, kTankPaint).Soften(0.5f);
    // The section shrinks to 0.6 over the last 0.2 at both ends, which rounds them off.
    piece.Loft({TankRing(-end, 0.6f), TankRing(0.2f - end, 1), TankRing(end - 0.2f, 1), TankRing(end, 0.6f)});
    piece.Use(Pattern::Metal, Palette::kSignalRed);
    // The bands are 1.2 percent larger than the tank so that they lie on its skin, and open
    // because their ends would be hidden inside it.
    for (const float z : {-1.35f, 1.35f})
        piece.Loft({TankRing(z - 0.18f, 1.012f), TankRing(z + 0.18f, 1.012f)}, Ends::Open);
    piece.Soften(0);
    // Turning by 90 degrees either way makes local +z point out of a side, so the sign reads
    // correctly from both.
    for (const float yaw : {90.0f, -90.0f}) {
        const auto side = piece.At(kTankCenter, {0, yaw, 0});
        piece.Use(Pattern::Plain, Palette::kSignalRed).Box({0, 0, kTankSize.x / 2}, {1.6f, 0.52f, 0.06f});
        piece.Use(Pattern::Plain, Palette::kLinen, Role::Detail);
        AddLettering(piece, "FUEL", {0, 0, kTankSize.x / 2 + 0.035f}, 0.32f);
    }
    piece.Use(Pattern::Metal, Palette::kGunmetal);
    for (const float z : {-0.7f, 0.7f})
        piece.Cylinder(kTankCenter + Vec3{0, 0.7f, z}, kTankCenter + Vec3{0, 0.95f, z}, 0.27f, 10);
    piece.Tube({{0, 1.5f, -3.1f}, {0, 1.4f, -3.3f}, {0.3f, 0.9f, -3.25f}, {0.7f, 0.85f, -3}}, 0.05f);
}

void Lorry(PieceBuilder& piece) {
    piece.ShadeGround({}, {1.9f, 5.8f}, 0.7f);
    piece.Occlude(kTankCenter, kTankSize * 0.7f, 0.2f);
    AddCab(piece, true);
    AddTank(piece);
    AddWheels(piece, true);
}

/// Both ends still stand, and between them the skin is peeled open.
void AddBurstTank(PieceBuilder& piece) {
    const float end = kTankSize.z / 2;
    piece.Use(Pattern::Metal, kTankPaint);
    for (const float side : {1.0f, -1.0f}) {
        Ring torn = TankRing(side * 0.9f, 1.05f);
        // The torn edge moves by 0.4 at most from 0.9, so it stays between 0.5 and 1.3 from the
        // middle and the two halves are at least 1 apart.
        for (Vec3& point : torn.points) point.z += piece.rng.Float(-0.4f, 0.4f);
        // The last ring turns back inside at half size, so that the torn end shows an inner wall.
        piece.Loft({TankRing(side * end, 0.6f), TankRing(side * (end - 0.2f), 1), torn,
                    TankRing(side * (end - 0.3f), 0.5f)});
    }
    piece.Mirrored([&](float side) {
        // Plates are 0.7 long and 0.65 apart, so neighbours overlap by 0.05. They start at 1.05,
        // the height of the tank's bottom, fold at the bend and then rise by a random amount.
        for (const float z : {-1.9f, -1.25f, -0.6f}) {
            const Vec3 bend{1, 1.35f, z};
            piece.Sheet({{0, 1.05f, z - 0.35f},
                         {0, 1.05f, z + 0.35f},
                         bend + kForward * 0.35f,
                         bend - kForward * 0.35f});
            // The side's sign skews the tips forward on one side and backward on the other, so the
            // two do not match.
            piece.Sheet({bend - kForward * 0.35f, bend + kForward * 0.35f,
                         bend + Vec3{piece.rng.Float(0.2f, 0.8f), piece.rng.Float(0.4f, 1), 0.2f * side}});
        }
    });
}

void BurntLorry(PieceBuilder& piece) {
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.85f), {}, {3.4f, 5});
    // Set before the wreck is tilted, so its collider stays level on the ground.
    piece.Collide(Substance::Metal, kUp * 0.7f, {2.1f, 1.4f, 6.2f});
    Charred(piece, [&] {
        ScatterDebris(piece, kTankPaint, {3, 4}, 14);
        // Holds for the rest of this block: cab, tank and wheels sink by 0.2 and lean by 2 degrees
        // together. The debris is scattered before it and so lies flat.
        const auto sagging = piece.At(kUp * -0.2f, {0, 0, 2});
        AddCab(piece, false);
        AddBurstTank(piece);
        AddWheels(piece, false);
    });
}

// Leaves the root without a collider, and its layer unset, for the callers to choose.
Object& BuildLorry() {
    Object& root = Object::Make("FuelTanker");
    root.SetTag(Tag::Metal);
    AddFixedPart(root, "Lorry", Lorry);
    auto& model = root.Add<ModelDestroy>();
    model.DestroyBody = AddWreck(root, BurntLorry);
    model.Fire = AddFire(*model.DestroyBody, kTankCenter - kUp * 0.4f, 2.4f);
    return root;
}

// The child itself stands at the centre, so its box needs no offset.
void AddSolid(Object& root, std::string name, int layer, Vec3 center, Vec3 size) {
    Object& part = root.AddChild(std::move(name), center);
    part.SetLayer(layer);
    part.SetTag(Tag::Metal);
    part.Add<BoxShape>(size);
}

}  // namespace

Object& BuildCountedTanker() {
    Object& root = BuildLorry();
    // Alone on the tanker layer, which tells a hit on the tank from one on the cab or chassis. The
    // extra 0.1 puts its sides at 1.1, beyond the signs at 1.08, and its bottom at 1, where the
    // chassis box ends.
    AddSolid(root, "Tank", Layer::TankerPart, kTankCenter, kTankSize + 0.1f);
    AddSolid(root, "Chassis", Layer::Scenery, kUp * 0.5f, {2.1f, 1, kWholeSize.z});
    AddSolid(root, "Cab", Layer::Scenery, {0, 1.6f, 1.7f}, {1.9f, 1.4f, 1.7f});
    MarkAsObjective(root, Icon::Fuel, 3.4f);
    return root;
}

Object& BuildTankerModel() {
    Object& root = BuildLorry();
    root.SetLayer(Layer::ObjectiveModel);
    // The box is centred half its height up, so that it stands on the ground like the lorry.
    root.Add<BoxShape>(kWholeSize, kUp * (kWholeSize.y / 2));
    return root;
}

}  // namespace bw
