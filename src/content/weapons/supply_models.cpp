/*
 * Builds the models of supplies and shots out of simple solids, in metres. A Paint holds for the
 * solids after it until the next Paint, and a placement from At or Moved is kept in a local, so
 * that it lasts to the end of its scope. The public functions build their mesh at the first call
 * and hand out that same mesh from then on.
 */
#include "content/weapons/supply_models.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"

namespace bw {
namespace {

// Lathe profiles run up y; this quarter turn lays them along z, so that a height in a profile
// becomes a place along z.
const Vec3 kLaidAlongZ{90, 0, 0};

MeshPtr BuildCasing() {
    MeshBuilder mesh;
    const auto laid = mesh.At({}, kLaidAlongZ);
    mesh.Paint(Palette::kBrass)
        .Lathe({{0.008f, -0.022f}, {0.008f, 0.01f}, {0.005f, 0.015f}, {0.005f, 0.022f}}, 6);
    return mesh.Finish();
}

// From the tips of the fins at -0.36 to the nose at 0.2 it is 0.56 m long. The three lathed bands
// share their end radii and heights, such as 0.045 at 0.09, so that the colours meet without a
// gap.
MeshPtr BuildRocket() {
    MeshBuilder mesh;
    const auto laid = mesh.At({}, kLaidAlongZ);
    mesh.Paint(Palette::kOlive).Lathe({{0.018f, -0.04f}, {0.045f, 0.04f}, {0.045f, 0.09f}});
    mesh.Paint(Palette::kSignalYellow).Lathe({{0.045f, 0.09f}, {0.041f, 0.105f}});
    mesh.Paint(Palette::kGunmetal).Lathe({{0.041f, 0.105f}, {0.008f, 0.2f}});
    mesh.Paint(Palette::kSteel).Cylinder({0, -0.34f, 0}, {}, 0.014f, 6);
    // The outline reaches across the axis, so one plate makes two opposite fins and two plates
    // make four.
    for (const float yaw : {0.0f, 90.0f}) {
        const auto fin = mesh.At({}, {0, yaw, 0});
        mesh.Extrude({{-0.034f, -0.36f}, {0.034f, -0.36f}, {0.034f, -0.3f}, {0, -0.24f}, {-0.034f, -0.3f}},
                     0.004f);
    }
    return mesh.Finish();
}

/// A white cross on a green disc, facing +y.
void AddMedicalMark(MeshBuilder& mesh, float radius) {
    mesh.Paint(Color::Hex(0x3f9150)).Cylinder({}, {0, 0.004f, 0}, radius, 12);
    mesh.Paint(kWhite).Box({}, {radius * 1.4f, 0.012f, radius * 0.45f});
    mesh.Box({}, {radius * 0.45f, 0.014f, radius * 1.4f});
}

MeshPtr BuildHealthPickup() {
    MeshBuilder mesh;
    mesh.Paint(Palette::kLinen).Box({0, 0.12f, 0}, {0.48f, 0.24f, 0.32f}, 0.02f);
    mesh.Paint(Palette::kLinen.Shaded(1.08f)).Box({0, 0.27f, 0}, {0.5f, 0.07f, 0.34f}, 0.02f);
    mesh.Mirrored([&](float side) {
        mesh.Paint(Palette::kLeather).Box({0.17f, 0.155f, 0}, {0.035f, 0.31f, 0.35f});
        mesh.Tube(
            {{0.24f, 0.19f, -0.06f}, {0.28f, 0.15f, -0.05f}, {0.28f, 0.15f, 0.05f}, {0.24f, 0.19f, 0.06f}},
            0.01f, 4);
        mesh.Paint(Palette::kBrass).Box({0.17f, 0.22f, 0}, {0.045f, 0.04f, 0.36f});
        // The mark sits at x = 0, so it is the sign of `side` that sends one to the front face and
        // one to the back, each turned to look outward.
        const auto face = mesh.At({0, 0.12f, 0.16f * side}, {90 * side, 0, 0});
        AddMedicalMark(mesh, 0.09f);
    });
    // The top of the lid: 0.27 plus half of 0.07.
    const auto lid = mesh.Moved({0, 0.305f, 0});
    AddMedicalMark(mesh, 0.125f);
    return mesh.Finish();
}

void AddCartridge(MeshBuilder& mesh, Vec3 base) {
    const auto place = mesh.Moved(base);
    mesh.Paint(Palette::kBrass.Shaded(1.15f))
        .Lathe({{0.024f, 0}, {0.024f, 0.09f}, {0.016f, 0.11f}}, 6, Ends::Open);
    mesh.Paint(Palette::kRust.Shaded(1.3f))
        .Lathe({{0.016f, 0.11f}, {0.013f, 0.14f}, {0, 0.17f}}, 6, Ends::Open);
}

MeshPtr BuildAmmunitionPickup() {
    MeshBuilder mesh;
    mesh.Paint(Palette::kOlive).Box({0, 0.14f, 0}, {0.58f, 0.24f, 0.32f}, 0.01f);
    // The crate is a solid box whose top is at 0.26. This dark sheet rises 3 mm above it and
    // leaves a 3 cm rim, which makes the crate look hollow.
    mesh.Paint(Palette::kSoot).Box({0, 0.26f, 0}, {0.52f, 0.006f, 0.26f});
    mesh.Paint(Palette::kSignalYellow).Box({0, 0.14f, 0}, {0.3f, 0.06f, 0.326f});
    mesh.Mirrored([&](float) {
        mesh.Paint(Palette::kOlive.Shaded(0.75f)).Box({0.23f, 0.128f, 0}, {0.05f, 0.256f, 0.35f});
        mesh.Paint(Palette::kCanvas);
        mesh.Tube(
            {{0.29f, 0.2f, -0.07f}, {0.32f, 0.13f, -0.04f}, {0.32f, 0.13f, 0.04f}, {0.29f, 0.2f, 0.07f}},
            0.011f, 4);
        for (const float x : {0.04f, 0.12f, 0.2f}) {
            // The bases start at 0.22, under the dark sheet, which hides their open ends. Three by
            // two on both sides makes twelve.
            for (const float z : {-0.06f, 0.05f}) AddCartridge(mesh, {x, 0.22f, z});
        }
    });
    // The hinge is the back top edge. The lid's box begins at the hinge, and 105 degrees takes it
    // 15 past upright.
    const auto lid = mesh.At({0, 0.26f, -0.16f}, {-105, 0, 0});
    mesh.Paint(Palette::kOlive).Box({0, 0.012f, 0.16f}, {0.58f, 0.025f, 0.32f}, 0.008f);
    return mesh.Finish();
}

}  // namespace

MeshPtr CasingMesh() {
    static const MeshPtr mesh = BuildCasing();
    return mesh;
}

MeshPtr RocketMesh() {
    static const MeshPtr mesh = BuildRocket();
    return mesh;
}

MeshPtr HealthPickupMesh() {
    static const MeshPtr mesh = BuildHealthPickup();
    return mesh;
}

MeshPtr AmmunitionPickupMesh() {
    static const MeshPtr mesh = BuildAmmunitionPickup();
    return mesh;
}

}  // namespace bw
