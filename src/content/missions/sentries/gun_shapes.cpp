/*
 * Draws the guns, their stands and their wrecks from simple solids. MachineGun and Cannon turn, so
 * they are drawn about their pivot with a MeshBuilder; the other shapes stand still and use a
 * PieceBuilder, which adds textures and colliders. The helpers for mounting, barrel and shield
 * accept either builder, so WreckedCannon draws the same parts as Cannon. A pose from At or Moved
 * holds for what is drawn while its variable is in scope, so these variables are needed although
 * nothing reads them.
 */
#include "content/missions/sentries/gun_shapes.h"

#include "content/missions/props.h"

namespace bw::GunShapes {
namespace {

constexpr Color kTowerWood = Color::Hex(0x7d684c);
constexpr float kPlatformReach = 1.35f;
constexpr float kLegReach = 1.6f;
constexpr float kRoofHeight = 2.5f;

/// The side toward +z: its right leg, its braces and its rail.
void AddTowerSide(PieceBuilder& piece) {
    // The reach shrinks with height, from 1.6 on the ground to 1.35 - 0.1 = 1.25 at the platform,
    // so the legs lean inward. Braces take their ends from here too, and so stay on the legs.
    const auto leg = [](float side, float height) {
        const float reach = Lerp(kLegReach, kPlatformReach - 0.1f, height / kTowerFloor);
        return Vec3{reach * side, height, reach};
    };
    piece.Use(Pattern::Planks, kTowerWood.Shaded(0.85f))
        .Beam(leg(1, 0), leg(1, kTowerFloor), Vec2{0.2f}, kForward);
    piece.Beam(leg(1, kTowerFloor), leg(1, kTowerFloor) + kUp * kRoofHeight, Vec2{0.1f}, kForward);
    // An upright box round the leaning leg, from the ground to a height of 2.
    piece.Collide(Substance::Wood, leg(1, 1), {0.3f, 2, 0.3f});
    piece.ShadeGround(leg(1, 0), Vec2{0.25f}, 0.5f);
    piece.Use(Pattern::Planks, kTowerWood);
    for (const float side : {1.0f, -1.0f}) piece.Beam(leg(side, 2), leg(-side, 3.6f), {0.05f, 0.13f});
    piece.Beam(leg(1, 2), leg(-1, 2), {0.06f, 0.15f});
    // The boards are 0.17 high, so the rail's top is 0.66 + 0.085 = 0.745 above the floor.
    for (const float height : {0.18f, 0.42f, 0.66f}) {
        piece.Box({0, kTowerFloor + height, kPlatformReach - 0.04f}, {kPlatformReach * 2, 0.17f, 0.04f});
    }
}

void AddLadder(PieceBuilder& piece) {
    const Vec3 foot{0, 0, -kLegReach - 0.35f}, top{0, kTowerFloor + 0.6f, -kPlatformReach - 0.05f};
    piece.Use(Pattern::Plain, kTowerWood.Shaded(1.15f));
    piece.Mirrored(
        [&](float) { piece.Beam(foot + kRight * 0.25f, top + kRight * 0.25f, Vec2{0.06f}, kForward); });
    // Eleven rungs at steps of a thirteenth: the last sits at 11/13 of the way, and the rails run
    // on above it.
    for (int rung = 1; rung < 12; ++rung) {
        piece.Box(Lerp(foot, top, static_cast<float>(rung) / 13), {0.5f, 0.04f, 0.04f});
    }
}

// The barrel's axis runs along z at a height of 0.2. The length has to be above 1.7, where the
// thin tube leaves its thicker sleeve. Cannon passes the muzzle's z, so that the tube ends where
// the flash appears.
void AddBarrel(MeshBuilder& mesh, float length) {
    mesh.Paint(kEnemyPaint.Shaded(0.85f)).Cone({0, 0.2f, -0.5f}, {0, 0.2f, 1.7f}, 0.16f, 0.125f, 10);
    mesh.Cylinder({0, 0.2f, 1.6f}, {0, 0.2f, 1.78f}, 0.145f, 10);
    mesh.Cone({0, 0.2f, 1.7f}, {0, 0.2f, length}, 0.1f, 0.075f, 10);
}

void AddMounting(MeshBuilder& mesh) {
    mesh.Paint(kEnemyPaint).Box({0, -0.08f, 0.2f}, {0.36f, 0.24f, 2.1f}, 0.04f);
    mesh.Cylinder({0, 0.47f, -0.3f}, {0, 0.47f, 1.15f}, 0.085f);
    mesh.Mirrored([&](float) {
        mesh.Paint(kEnemyPaint.Shaded(0.9f))
            .TaperedBox({0.26f, -0.62f, 0}, {0.1f, 0.8f}, {0.26f, 0.25f, -0.1f}, {0.1f, 0.35f});
        mesh.Cylinder({0.2f, -0.55f, 0.3f}, {0.2f, -0.1f, 1.1f}, 0.06f);
    });
    mesh.Paint(Palette::kGunmetal).Box({0, 0.2f, -0.72f}, {0.38f, 0.4f, 0.5f}, 0.04f);
}

void AddShield(MeshBuilder& mesh) {
    // This is one half of the shield. It starts at x 0.2, so with its mirror image it leaves a gap
    // of 0.4 for the barrel's sleeve, which is at most 0.32 thick.
    const auto leaning = mesh.At({0.2f, -0.7f, 0.78f}, {-14, 0, 0});
    mesh.Paint(kEnemyPaint).Extrude({{0, 0}, {0.95f, 0}, {0.95f, 1.05f}, {0.7f, 1.4f}, {0, 1.4f}}, 0.04f);
    mesh.Paint(Palette::kSoot).Box({0.45f, 1.02f, 0}, {0.28f, 0.08f, 0.05f});
    mesh.Paint(Palette::kLinen).Box({0.5f, 0.5f, 0}, {0.3f, 0.06f, 0.05f});
    // This pose adds to the leaning one. The wing begins at the plate's outer edge, x 0.95, and
    // both are 1.05 high there, so they join without a step.
    const auto wing = mesh.At({0.95f, 0, 0}, {0, 55, 0});
    mesh.Paint(kEnemyPaint.Shaded(0.92f)).Extrude({{0, 0}, {0.55f, 0}, {0.55f, 0.7f}, {0, 1.05f}}, 0.04f);
}

// The turn ends with each pass, so the legs stand at 0, 90, 180 and 270 degrees, and the pedestal
// after the loop is drawn unturned. Carriage and wreck share this, which keeps the wreck's legs
// where the whole gun had them.
void AddOutriggers(PieceBuilder& piece) {
    for (int leg = 0; leg < 4; ++leg) {
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(leg), 0});
        piece.Use(Pattern::Metal, kEnemyPaint.Shaded(0.9f))
            .Beam({0, 0.24f, 0}, {0, 0.16f, 2.2f}, {0.28f, 0.2f});
        piece.Use(Pattern::Metal, Palette::kGunmetal).Cone({0, 0, 2.15f}, {0, 0.08f, 2.15f}, 0.28f, 0.22f);
        piece.Cylinder({0, 0, 2.15f}, {0, 0.45f, 2.15f}, 0.04f, 6);
    }
    piece.Use(Pattern::Metal, kEnemyPaint)
        .Lathe({{0.62f, 0.1f}, {0.62f, 0.36f}, {0.4f, 0.44f}, {0.3f, 0.82f}, {0.42f, 0.9f}}, 8);
}

}  // namespace

void Tower(PieceBuilder& piece) {
    // AddTowerSide draws just its right leg, so four quarter turns give four legs with no corner
    // drawn twice.
    for (int side = 0; side < 4; ++side) {
        const auto turned = piece.At({}, {0, 90.0f * static_cast<float>(side), 0});
        AddTowerSide(piece);
    }
    AddLadder(piece);
    const Vec3 floor{kPlatformReach * 2, 0.16f, kPlatformReach * 2};
    // Lowered by half its thickness, so that its upper face lies exactly at kTowerFloor, where the
    // gun's mount is placed. The collider has to match it.
    piece.Use(Pattern::Planks, kTowerWood).Box(kUp * (kTowerFloor - floor.y / 2), floor);
    piece.Collide(Substance::Wood, kUp * (kTowerFloor - floor.y / 2), floor);
    const float eaves = kTowerFloor + kRoofHeight;
    piece.Use(Pattern::Corrugated, Palette::kSlate)
        .TaperedBox(kUp * eaves, Vec2{3.3f}, kUp * (eaves + 0.75f), Vec2{0.2f});
}

void Tripod(PieceBuilder& piece) {
    // The post ends 0.1 below the pivot, and the gun's own stem reaches down 0.14, so the two
    // overlap by 0.04 and no gap shows as the gun turns.
    piece.Use(Pattern::Metal, kEnemyPaint.Shaded(0.8f))
        .Cylinder(kUp * 0.4f, kUp * (kLightPivotHeight - 0.1f), 0.045f);
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        const auto turned = piece.At({}, {0, yaw, 0});
        piece.Beam(kUp * 0.75f, {0, 0.02f, 0.48f}, Vec2{0.045f});
        piece.Beam(kUp * 0.42f, {0, 0.36f, 0.26f}, Vec2{0.025f});
    }
    piece.Use(Pattern::Metal, Palette::kOlive, Role::Detail)
        .Box({0.8f, 0.12f, 0.3f}, {0.2f, 0.24f, 0.4f}, 0.015f);
}

void MachineGun(MeshBuilder& mesh) {
    mesh.Paint(Palette::kGunmetal).Box({0, 0.03f, -0.08f}, {0.13f, 0.16f, 0.56f}, 0.015f);
    mesh.Cylinder(kUp * -0.14f, {}, 0.06f);
    mesh.Cylinder({0, 0.03f, 0.2f}, {0, 0.03f, 0.85f}, 0.062f, 10);
    mesh.Cylinder({0, 0.03f, 0.85f}, kLightMuzzle, 0.02f);
    mesh.Cone(kLightMuzzle - kForward * 0.12f, kLightMuzzle, 0.022f, 0.045f);
    mesh.Box({0, 0.12f, 0.8f}, {0.012f, 0.07f, 0.02f});
    mesh.Mirrored([&](float) {
        mesh.Paint(Palette::kGunmetal).Beam({0.04f, 0.08f, -0.34f}, {0.1f, 0.08f, -0.42f}, Vec2{0.02f});
        mesh.Paint(Palette::kWalnut).Cylinder({0.1f, -0.06f, -0.42f}, {0.1f, 0.09f, -0.42f}, 0.02f, 6);
        // The plates start 0.065 from the middle, which leaves 0.13 for the barrel's jacket, 0.124
        // thick.
        const auto plate = mesh.At({0.065f, -0.3f, 0.24f}, {-8, 14, 0});
        mesh.Paint(kEnemyPaint)
            .Extrude({{0, 0}, {0.34f, 0}, {0.34f, 0.32f}, {0.24f, 0.44f}, {0, 0.44f}}, 0.015f);
    });
    mesh.Paint(Palette::kOlive).Box({0.22f, -0.1f, 0}, {0.16f, 0.2f, 0.24f}, 0.01f);
    mesh.Paint(Palette::kBrass).Beam({0.05f, 0.07f, 0}, {0.22f, 0.01f, 0}, {0.1f, 0.02f});
}

void Carriage(PieceBuilder& piece) {
    piece.ShadeGround({}, Vec2{1.6f}, 1.2f);
    AddOutriggers(piece);
    piece.Use(Pattern::Planks, Palette::kTimber).Box({1.9f, 0.15f, -1.9f}, {0.5f, 0.3f, 1});
    // The sign is turned below, so the shells stand behind the gun at z -0.85 to -1.21, clear of
    // the crate, whose near side is at -1.4.
    for (const float z : {0.85f, 1.03f, 1.21f}) {
        const auto shell = piece.Moved({1.9f, 0, -z});
        piece.Use(Pattern::Plain, Palette::kBrass, Role::Detail).Cylinder({}, kUp * 0.55f, 0.06f);
        piece.Paint(Palette::kGunmetal).Cone(kUp * 0.55f, kUp * 0.85f, 0.055f, 0.01f);
    }
}

void Cannon(MeshBuilder& mesh) {
    AddMounting(mesh);
    AddBarrel(mesh, kHeavyMuzzle.z);
    mesh.Paint(Palette::kGunmetal).Cylinder(kHeavyMuzzle - kForward * 0.35f, kHeavyMuzzle, 0.12f);
    mesh.Paint(Palette::kLinen);
    for (const float z : {3.2f, 3.35f, 3.5f}) mesh.Cylinder({0, 0.2f, z}, {0, 0.2f, z + 0.05f}, 0.09f, 10);
    mesh.Mirrored([&](float) { AddShield(mesh); });
    // The gunner's hands come to x 0.64 and 0.84 and z -0.95 + 0.46 = -0.49, close by these two
    // wheels. Moving the wheels means moving kHeavy's gunnerPlace as well.
    mesh.Paint(Palette::kGunmetal).Cylinder({0.3f, -0.22f, -0.42f}, {0.85f, -0.22f, -0.42f}, 0.025f);
    for (const float x : {0.62f, 0.86f})
        mesh.Cylinder({x - 0.015f, -0.22f, -0.42f}, {x + 0.015f, -0.22f, -0.42f}, 0.13f, 10);
}

void WreckedCarriage(PieceBuilder& piece) {
    // Drawn outside Charred, so that the rework leaves the blot's own colour and alpha as they
    // are.
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.85f), {}, Vec2{3.2f});
    Charred(piece, [&] {
        AddOutriggers(piece);
        ScatterDebris(piece, kEnemyPaint, Vec2{2.8f}, 12);
    });
    piece.Collide(Substance::Metal, kUp * 0.6f, {1.4f, 1.2f, 1.4f});
}

void WreckedCannon(PieceBuilder& piece) {
    Charred(piece, [&] {
        piece.Use(Pattern::Metal, kEnemyPaint);
        // Mounting, barrel and shield are all drawn within this pose, so they topple as one.
        const auto toppled = piece.At({0.15f, 1.1f, 0.2f}, {17, 28, -16});
        AddMounting(piece);
        AddBarrel(piece, 2.6f);
        // The barrel is cut short at 2.6, and this bent end starts at 2.55 with a wider radius,
        // which hides the joint.
        piece.Cone({0, 0.2f, 2.55f}, {0.7f, 0.15f, 3.7f}, 0.09f, 0.075f, 10);
        // The scale of -1 flips the single shield half to the other side of the barrel; its twin
        // is not drawn.
        const auto torn = piece.At(Pose{{0, 0.1f, 0}, FromEuler(-15, -20, 0), {-1, 1, 1}});
        AddShield(piece);
    });
}

}  // namespace bw::GunShapes
