/*
 * Describes five tanks as plain data: measurements for the wheels, turret and gun, and pointers to
 * the functions that draw each part. Every part is drawn about its own origin: the hull from the
 * ground, the turret from its pivot, the barrel forward from the gun's pivot, and road wheels with
 * their axle along y. Paint sets the colour for the shapes after it, so the order of the drawing
 * calls matters. Many measurements appear both in a drawing and in the design at the end, and the
 * two must agree or parts will float or sink.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/vehicles/tank_design.h"
#include "content/vehicles/tank_shapes.h"
#include "game/common/tags.h"

// The player's other three tanks. Each has its own hull, turret, gun, running gear and paint, so that they
// differ in outline as well as in colour.
namespace bw {
namespace {

using TankShapes::Livery;

// A heavy tank: wide sponsons over large wheels, a welded turret with a bustle and a long gun.
namespace Heavy {

constexpr Livery kLivery{Color::Hex(0x58603c), Color::Hex(0xe6e0cc)};
// Shared by the drawn wheel and the design, whose radius also sizes the suspension's wheel, so
// that the tyre meets the ground where the physics does.
constexpr float kWheelRadius = 0.42f;
constexpr float kTrackHeight = 0.92f;
// Measured from the gun's pivot. The design passes it on to place the muzzle, so a longer barrel
// moves the point where shells appear.
constexpr float kBarrelLength = 4.5f;

void Hull(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    mesh.Paint(paint.Shaded(0.8f)).Box({0, 0.95f, 0}, {2.0f, 0.9f, 5.5f}, 0.05f);
    // A tapered box is given by its bottom and top faces, each a centre with a width and a depth.
    // The front edge goes from z = 2.75 at the bottom to 2.3 at the top, back by 0.45 over a rise
    // of 0.45, so the glacis slopes at 45 degrees.
    mesh.Paint(paint).TaperedBox({0, 1.1f, 2.55f}, {3.0f, 0.4f}, {0, 1.55f, 1.95f}, {3.0f, 0.7f}, 0.03f);
    // The top of this deck is at 1.52 + 0.11 = 1.63, the height of the turret's pivot in
    // kRussian2; change them together.
    mesh.Box({0, 1.52f, -0.5f}, {3.0f, 0.22f, 4.4f}, 0.04f);
    mesh.Paint(paint.Shaded(0.88f))
        .TaperedBox({0, 1.1f, -2.8f}, {3.0f, 0.35f}, {0, 1.62f, -2.6f}, {3.0f, 0.2f});
    // The engine deck's louvres, and the drums of spare fuel at the back.
    mesh.Paint(paint.Shaded(0.7f));
    // Slats run from z = -1.4 to -2.4 and are 0.08 deep, which leaves gaps of 0.12. Their
    // undersides, at 1.63, rest on the deck.
    for (int slat = 0; slat < 6; ++slat) {
        mesh.Box({0, 1.65f, -1.4f - 0.2f * static_cast<float>(slat)}, {1.5f, 0.04f, 0.08f});
    }
    // Shapes are given for one side and repeated across the middle, so the lambda has no use for
    // the side it is passed.
    mesh.Mirrored([&](float) {
        // The drum's underside is at 1.85 - 0.26 = 1.59, sunk 0.04 into the deck so that no gap
        // shows. Its inner edge, at x = 0.79, clears the slats, which end at 0.75.
        mesh.Paint(paint.Shaded(1.05f)).Cylinder({1.05f, 1.85f, -2.45f}, {1.05f, 1.85f, -1.75f}, 0.26f, 10);
        mesh.Paint(Palette::kGunmetal).Cylinder({1.05f, 1.85f, -1.75f}, {1.05f, 1.85f, -1.72f}, 0.2f, 10);
        mesh.Paint(Palette::kSteel).Box({0.95f, 1.15f, 2.85f}, {0.24f, 0.16f, 0.16f});
        mesh.Paint(Palette::kGunmetal).Cylinder({0.6f, 1.75f, 2.2f}, {0.6f, 1.75f, 2.45f}, 0.1f, 8);
        mesh.Paint(Palette::kTimber).Box({1.3f, 1.7f, 0.4f}, {0.3f, 0.16f, 1.6f}, 0.03f);
    });
    mesh.Paint(kLivery.mark).Mirrored([&](float) {
        // Held in a variable so that the turned frame lasts to the end of the lambda. After the
        // quarter turn, the boxes' thin z side points outwards: 0.02 centred on 1.51 runs from the
        // hull's side at 1.5 to 1.52.
        const auto side = mesh.At({1.51f, 1.5f, -1.7f}, {0, 90, 0});
        mesh.Box({}, {0.7f, 0.08f, 0.02f});
        mesh.Box({0, 0.14f, 0}, {0.7f, 0.08f, 0.02f});
    });
}

void Turret(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    mesh.Paint(paint).TaperedBox({0, 0, 0.1f}, {2.4f, 2.5f}, {0, 0.85f, 0}, {1.8f, 1.9f}, 0.05f);
    mesh.Paint(paint.Shaded(0.9f))
        .TaperedBox({0, 0.1f, -1.45f}, {2.0f, 0.8f}, {0, 0.8f, -1.35f}, {1.6f, 0.6f});
    // The mantlet spans z = 1.125 to 1.475 and so encloses the gun's pivot at 1.35. The barrel
    // starts 0.1 ahead of the pivot, at 1.45, and its root stays hidden.
    mesh.Paint(paint.Shaded(0.85f)).Box({0, 0.4f, 1.3f}, {1.1f, 0.7f, 0.35f}, 0.08f);
    mesh.Paint(paint.Shaded(1.08f)).Cylinder({-0.5f, 0.85f, -0.5f}, {-0.5f, 1.1f, -0.5f}, 0.32f, 8);
    mesh.Paint(Palette::kGunmetal).Cylinder({-0.5f, 1.1f, -0.5f}, {-0.5f, 1.14f, -0.5f}, 0.26f, 8);
    mesh.Paint(Palette::kGunmetal).Box({0.5f, 0.9f, 0.3f}, {0.5f, 0.08f, 0.6f});
    mesh.Paint(Palette::kSteel).Mirrored([&](float) {
        // The cheek has drawn in to about 0.99 at this height, so a rail at 1.06 stands clear of
        // it.
        mesh.Beam({1.06f, 0.6f, -0.9f}, {1.06f, 0.6f, 0.6f}, {0.04f, 0.04f});
    });
    mesh.Paint(kLivery.mark).Mirrored([&](float) {
        const auto side = mesh.At({1.09f, 0.45f, -0.35f}, {0, 90, -16});
        mesh.Box({-0.2f, 0, 0}, {0.1f, 0.34f, 0.02f});
        mesh.Box({0.1f, 0, 0}, {0.3f, 0.1f, 0.02f});
        mesh.Box({0.2f, 0, 0}, {0.1f, 0.34f, 0.02f});
    });
}

void Barrel(MeshBuilder& mesh) {
    mesh.Paint(kLivery.paint.Shaded(0.75f)).Cylinder({0, 0, 0.1f}, {0, 0, 1.1f}, 0.2f, 10);
    // The tube stops at 4.5 - 0.4 = 4.1, just where the muzzle brake begins. Both are measured
    // back from the muzzle, so they follow a change of length.
    mesh.Paint(Palette::kGunmetal).Cone({0, 0, 1.1f}, {0, 0, kBarrelLength - 0.4f}, 0.12f, 0.1f, 10);
    mesh.Box({0, 0, kBarrelLength - 0.2f}, {0.42f, 0.2f, 0.4f}, 0.03f);
    mesh.Paint(Palette::kSoot).Cylinder({0, 0, kBarrelLength - 0.02f}, {0, 0, kBarrelLength}, 0.08f, 8);
}

void RoadWheel(MeshBuilder& mesh) {
    mesh.Paint(Palette::kRubber).Cylinder({0, -0.22f, 0}, {0, 0.22f, 0}, kWheelRadius, 14);
    // The dished hub starts at 0.2, inside the tyre's face at 0.22, and ends at 0.27, so there is
    // no gap at its rim. A second cone does the same for the other face.
    mesh.Paint(kLivery.paint.Shaded(0.65f))
        .Cone({0, 0.2f, 0}, {0, 0.27f, 0}, kWheelRadius * 0.85f, 0.14f, 14);
    mesh.Cone({0, -0.2f, 0}, {0, -0.27f, 0}, kWheelRadius * 0.85f, 0.14f, 14);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, -0.3f, 0}, {0, 0.3f, 0}, 0.08f, 8);
}

void EndWheel(MeshBuilder& mesh) {
    TankShapes::Sprocket(mesh, 0.34f, 0.5f, 12);
}

// The length of 5.7 is twice the 2.85 from which kRussian2 works out endWheelZ. Change one without
// the other and the end wheels leave the ends of the belt.
void Track(MeshBuilder& mesh) {
    TankShapes::Belt(mesh, 5.7f, kTrackHeight, 0.62f, false);
}

}  // namespace Heavy

// A tall medium tank on small wheels in pairs, with a cast turret, a short gun and a machine gun on top.
namespace Medium {

constexpr Livery kLivery{Color::Hex(0x5d5c37), Color::Hex(0xece8da)};
constexpr float kWheelRadius = 0.3f;
constexpr float kTrackHeight = 0.72f;
constexpr float kBarrelLength = 3.1f;

void Hull(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    mesh.Paint(paint.Shaded(0.8f)).Box({0, 0.85f, 0}, {2.1f, 0.8f, 5.2f}, 0.05f);
    // The cast nose, a steep glacis and the high superstructure over the tracks.
    mesh.Paint(paint).Cylinder({-1.1f, 0.8f, 2.5f}, {1.1f, 0.8f, 2.5f}, 0.36f, 10);
    // The front edge goes back from z = 2.95 to 1.8 while it rises 1.1, a slope of about 44
    // degrees that begins lower and climbs higher than the heavy tank's.
    mesh.Paint(paint).TaperedBox({0, 0.75f, 2.7f}, {2.3f, 0.5f}, {0, 1.85f, 1.55f}, {2.5f, 0.5f}, 0.04f);
    // Its top, at 1.72 + 0.18 = 1.9, is the height of the turret's pivot in kAmerican.
    mesh.Box({0, 1.72f, -0.55f}, {2.9f, 0.36f, 3.8f}, 0.05f);
    mesh.Paint(paint.Shaded(0.92f)).Box({0, 1.45f, 1.75f}, {2.3f, 0.5f, 1.2f});
    mesh.Paint(paint.Shaded(0.9f)).Box({0, 1.25f, -2.6f}, {2.4f, 0.7f, 0.3f}, 0.04f);
    mesh.Paint(paint.Shaded(0.75f)).Box({0, 1.5f, -2.85f}, {2.2f, 0.08f, 0.3f});
    mesh.Mirrored([&](float) {
        // Bogies: a bracket over each pair of wheels, and a return roller above it.
        mesh.Paint(paint.Shaded(0.7f));
        for (const float z : {-1.7f, 0.0f, 1.7f}) {
            mesh.Box({1.25f, 0.42f, z}, {0.5f, 0.26f, 0.5f}, 0.03f);
            // The roller reaches from x = 1.0 to 1.5, which is the belt's width of 0.5 about a
            // track span of 1.25.
            mesh.Paint(Palette::kGunmetal)
                .Cylinder({1.0f, 0.78f, z - 0.05f}, {1.5f, 0.78f, z - 0.05f}, 0.07f, 8);
            // Back to the bracket's colour, or the next bracket in the loop would come out in
            // gunmetal.
            mesh.Paint(paint.Shaded(0.7f));
        }
        mesh.Paint(Palette::kSteel).Box({0.7f, 1.55f, 2.45f}, {0.3f, 0.12f, 0.12f});
        mesh.Paint(Palette::kGunmetal).Cylinder({-0.45f, 1.55f, 2.25f}, {-0.45f, 1.55f, 2.6f}, 0.04f, 6);
    });
    mesh.Paint(kLivery.mark).Mirrored([&](float) {
        const auto side = mesh.At({1.46f, 1.72f, -0.6f}, {0, 90, 0});
        // The mark is built up in steps so that its layers don't flicker against each other: this
        // disc's face is at 0.01, the painted disc's at 0.016 and the bar's at 0.022. What shows
        // is a ring with a bar across it.
        mesh.Cylinder({0, 0, -0.01f}, {0, 0, 0.01f}, 0.3f, 10);
        mesh.Paint(kLivery.paint).Cylinder({0, 0, -0.011f}, {0, 0, 0.016f}, 0.22f, 10);
        mesh.Paint(kLivery.mark).Box({0, 0, 0.012f}, {0.56f, 0.09f, 0.02f});
    });
}

void Turret(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    // The profile lists pairs of radius and height, turned about the turret's axis in twelve
    // sides. It is widest, 1.02, at a height of 0.4, which gives the rounded cast look.
    mesh.Paint(paint).Lathe({{0.2f, 0}, {0.98f, 0}, {1.02f, 0.4f}, {0.82f, 0.82f}, {0.2f, 0.9f}}, 12);
    mesh.Paint(paint.Shaded(0.9f)).Ellipsoid({0, 0.38f, -0.85f}, {0.7f, 0.32f, 0.45f}, 8, 4);
    // Spans z = 0.8 to 1.1, around the gun's pivot at 0.95 and past the barrel's start at 1.05.
    mesh.Paint(paint.Shaded(0.85f)).Box({0, 0.4f, 0.95f}, {0.9f, 0.5f, 0.3f}, 0.1f);
    // The commander's cupola, and the machine gun on its pintle.
    mesh.Paint(paint.Shaded(1.08f)).Cylinder({0.35f, 0.85f, -0.35f}, {0.35f, 1.08f, -0.35f}, 0.3f, 10);
    mesh.Paint(Palette::kGunmetal).Cylinder({0.35f, 1.08f, -0.35f}, {0.35f, 1.35f, -0.35f}, 0.03f, 6);
    mesh.Box({0.35f, 1.38f, -0.3f}, {0.1f, 0.12f, 0.45f});
    mesh.Cylinder({0.35f, 1.4f, -0.1f}, {0.35f, 1.4f, 0.55f}, 0.025f, 6);
    mesh.Paint(Palette::kSteel).Cylinder({-0.55f, 0.85f, -0.7f}, {-0.55f, 2.1f, -0.75f}, 0.012f, 4);
}

void Barrel(MeshBuilder& mesh) {
    mesh.Paint(kLivery.paint.Shaded(0.75f)).Cylinder({0, 0, 0.1f}, {0, 0, 0.6f}, 0.15f, 10);
    mesh.Paint(Palette::kGunmetal).Cone({0, 0, 0.6f}, {0, 0, kBarrelLength - 0.15f}, 0.09f, 0.08f, 10);
    mesh.Cylinder({0, 0, kBarrelLength - 0.15f}, {0, 0, kBarrelLength}, 0.1f, 10);
    mesh.Paint(Palette::kSoot).Cylinder({0, 0, kBarrelLength - 0.02f}, {0, 0, kBarrelLength}, 0.05f, 8);
}

void RoadWheel(MeshBuilder& mesh) {
    mesh.Paint(Palette::kRubber).Cylinder({0, -0.18f, 0}, {0, 0.18f, 0}, kWheelRadius, 12);
    // One disc longer than the tyre by 0.01 at either end serves both faces. Its six sides make
    // the wheel's turning visible.
    mesh.Paint(Palette::kSteel.Shaded(0.8f)).Cylinder({0, -0.19f, 0}, {0, 0.19f, 0}, kWheelRadius * 0.6f, 6);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, -0.23f, 0}, {0, 0.23f, 0}, 0.06f, 8);
}

void EndWheel(MeshBuilder& mesh) {
    TankShapes::Sprocket(mesh, 0.26f, 0.42f, 8);
}

// Here the belt's 5.4 is twice the 2.7 in kAmerican's endWheelZ.
void Track(MeshBuilder& mesh) {
    TankShapes::Belt(mesh, 5.4f, kTrackHeight, 0.5f, true);
}

}  // namespace Medium

// A long, low tank whose side plates hide the top of its tracks, with a flat turret and a slim gun.
namespace Low {

constexpr Livery kLivery{Color::Hex(0x76704a), Color::Hex(0x2f2f2c)};
constexpr float kWheelRadius = 0.36f;
constexpr float kTrackHeight = 0.8f;
constexpr float kBarrelLength = 4.2f;

void Hull(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    mesh.Paint(paint.Shaded(0.8f)).Box({0, 0.85f, 0}, {2.1f, 0.8f, 5.8f}, 0.05f);
    // The nose goes back 0.75 for a rise of 0.5, about 34 degrees, the flattest slope of the three
    // hulls here.
    mesh.Paint(paint).TaperedBox({0, 0.8f, 3.05f}, {2.6f, 0.3f}, {0, 1.3f, 2.2f}, {2.9f, 0.5f}, 0.03f);
    // The top of the mudguard, at 1.4, carries the turret's pivot in kAmerican2.
    mesh.Box({0, 1.32f, -0.5f}, {2.9f, 0.16f, 4.9f}, 0.03f);
    mesh.Paint(paint.Shaded(0.9f)).Box({0, 1.05f, -2.95f}, {2.6f, 0.5f, 0.2f}, 0.03f);
    mesh.Mirrored([&](float) {
        // Side plates in three panels, hung from the mudguard.
        mesh.Paint(paint.Shaded(0.95f));
        // Panels 1.9 long at a spacing of 1.95 leave seams of 0.05. They reach from 1.28, inside
        // the mudguard, down to 0.72, below the top of a track 0.8 high.
        for (const float z : {-1.95f, 0.0f, 1.95f}) mesh.Box({1.56f, 1.0f, z}, {0.04f, 0.56f, 1.9f}, 0.01f);
        mesh.Paint(Palette::kGunmetal).Box({1.0f, 1.46f, -2.2f}, {0.5f, 0.12f, 0.8f});
        mesh.Paint(Palette::kSteel).Box({0.85f, 1.0f, 3.05f}, {0.24f, 0.14f, 0.14f});
        mesh.Paint(Palette::kTimber).Box({-0.6f, 1.48f, -1.0f}, {0.5f, 0.14f, 1.0f}, 0.03f);
    });
    mesh.Paint(kLivery.mark).Mirrored([&](float) {
        // The roll of 45 degrees stands the square on its corner. The frame is at 1.59, so that
        // the mark's back lies on the plate's outer face at 1.58.
        const auto side = mesh.At({1.59f, 1.0f, 0.2f}, {0, 90, 45});
        mesh.Box({}, {0.42f, 0.42f, 0.02f});
        // Covers the middle in hull paint and stands 0.012 proud, leaving a border 0.08 wide.
        mesh.Paint(kLivery.paint).Box({0, 0, 0.012f}, {0.26f, 0.26f, 0.02f});
        // Restores the mark's colour for the second side, whose outer square would otherwise be
        // drawn in hull paint.
        mesh.Paint(kLivery.mark);
    });
}

void Turret(MeshBuilder& mesh) {
    const Color paint = kLivery.paint;
    mesh.Paint(paint).TaperedBox({0, 0, 0.2f}, {2.3f, 2.2f}, {0, 0.6f, 0.1f}, {2.0f, 1.8f}, 0.05f);
    mesh.Paint(paint.Shaded(0.9f))
        .TaperedBox({0, 0.05f, -1.3f}, {2.1f, 1.2f}, {0, 0.58f, -1.2f}, {1.9f, 1.0f});
    mesh.Paint(paint.Shaded(0.85f)).Box({0, 0.3f, 1.35f}, {1.2f, 0.45f, 0.3f}, 0.06f);
    mesh.Paint(paint.Shaded(1.08f)).Cylinder({-0.5f, 0.6f, -0.3f}, {-0.5f, 0.8f, -0.3f}, 0.3f, 8);
    mesh.Paint(Palette::kGunmetal).Cylinder({-0.5f, 0.8f, -0.3f}, {-0.5f, 0.84f, -0.3f}, 0.24f, 8);
    mesh.Paint(Palette::kGunmetal).Box({0.45f, 0.66f, 0.2f}, {0.4f, 0.12f, 0.5f});
    mesh.Paint(Palette::kSteel).Cylinder({0.7f, 0.6f, -1.4f}, {0.7f, 1.8f, -1.45f}, 0.012f, 4);
    mesh.Paint(Palette::kRubber).Mirrored([&](float) {
        // Spare links 0.26 long at a spacing of 0.3, half sunk into the sloping cheek.
        for (int link = 0; link < 3; ++link)
            mesh.Box({1.08f, 0.3f, -0.6f + 0.3f * static_cast<float>(link)}, {0.06f, 0.22f, 0.26f});
    });
}

void Barrel(MeshBuilder& mesh) {
    mesh.Paint(kLivery.paint.Shaded(0.75f)).Cylinder({0, 0, 0.1f}, {0, 0, 0.7f}, 0.14f, 10);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, 0, 0.7f}, {0, 0, kBarrelLength - 0.3f}, 0.075f, 10);
    mesh.Cylinder({0, 0, 1.9f}, {0, 0, 2.4f}, 0.11f, 10);  // The fume extractor.
    // The muzzle brake is two baffles, each 0.12 deep, with a gap of 0.06 between them.
    for (const float z : {kBarrelLength - 0.28f, kBarrelLength - 0.1f})
        mesh.Box({0, 0, z}, {0.3f, 0.16f, 0.12f}, 0.02f);
    mesh.Paint(Palette::kSoot).Cylinder({0, 0, kBarrelLength - 0.02f}, {0, 0, kBarrelLength}, 0.05f, 8);
}

void RoadWheel(MeshBuilder& mesh) {
    mesh.Paint(Palette::kRubber).Cylinder({0, -0.19f, 0}, {0, 0.19f, 0}, kWheelRadius, 14);
    mesh.Paint(kLivery.paint.Shaded(0.7f)).Cylinder({0, -0.2f, 0}, {0, 0.2f, 0}, kWheelRadius * 0.78f, 14);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, -0.25f, 0}, {0, 0.25f, 0}, 0.1f, 6);
}

void EndWheel(MeshBuilder& mesh) {
    TankShapes::Sprocket(mesh, 0.3f, 0.44f, 10);
}

// The belt's 5.9 is twice the 2.95 in kAmerican2's endWheelZ.
void Track(MeshBuilder& mesh) {
    TankShapes::Belt(mesh, 5.9f, kTrackHeight, 0.55f, false);
}

}  // namespace Low

}  // namespace

namespace TankDesigns {

// Measurements not given here come from TankDesign's defaults, so changing a default alters this
// tank and kEnemy together.
const TankDesign kRussian{
    .tag = Tag::RussianTank,
    .hull = TankShapes::OurHull,
    .turret = TankShapes::OurTurret,
    .barrel = TankShapes::Barrel,
    .roadWheel = TankShapes::RoadWheel,
    .endWheel = TankShapes::EndWheel,
    .track = TankShapes::Track,
};

// Differs from kRussian only in its tag, hull and turret.
const TankDesign kEnemy{
    .tag = Tag::EnemyRussianTank,
    .hull = TankShapes::EnemyHull,
    .turret = TankShapes::EnemyTurret,
    .barrel = TankShapes::Barrel,
    .roadWheel = TankShapes::RoadWheel,
    .endWheel = TankShapes::EndWheel,
    .track = TankShapes::Track,
};

// Designated initialisers must keep the order in which TankDesign declares its fields. The end
// wheels come out at z = 2.85 - 0.46 = 2.39 and a height of 0.46, the middle of the belt's rounded
// ends.
const TankDesign kRussian2{
    .tag = Tag::RussianTank2,
    .wheelsASide = 5,
    .wheelRadius = Heavy::kWheelRadius,
    .wheelSpacing = 1.08f,
    .trackSpan = 1.2f,
    .endWheelZ = 2.85f - Heavy::kTrackHeight / 2,
    .endWheelHeight = Heavy::kTrackHeight / 2,
    .turretPivot = {0, 1.63f, -0.2f},
    .gunPivot = {0, 0.42f, 1.35f},
    .barrelLength = Heavy::kBarrelLength,
    .hull = Heavy::Hull,
    .turret = Heavy::Turret,
    .barrel = Heavy::Barrel,
    .roadWheel = Heavy::RoadWheel,
    .endWheel = Heavy::EndWheel,
    .track = Heavy::Track,
};

const TankDesign kAmerican{
    .tag = Tag::AmericanTank,
    .wheelsASide = 6,
    .wheelRadius = Medium::kWheelRadius,
    .wheelSpacing = 0.7f,
    .trackSpan = 1.25f,
    .endWheelZ = 2.7f - Medium::kTrackHeight / 2,
    .endWheelHeight = Medium::kTrackHeight / 2,
    .turretPivot = {0, 1.9f, -0.45f},
    .gunPivot = {0, 0.4f, 0.95f},
    .barrelLength = Medium::kBarrelLength,
    .hull = Medium::Hull,
    .turret = Medium::Turret,
    .barrel = Medium::Barrel,
    .roadWheel = Medium::RoadWheel,
    .endWheel = Medium::EndWheel,
    .track = Medium::Track,
};

// The outer wheels stand at 2.5 * 0.92 = 2.3 from the middle, short of the end wheels at 2.95 -
// 0.4 = 2.55.
const TankDesign kAmerican2{
    .tag = Tag::AmericanTank2,
    .wheelsASide = 6,
    .wheelRadius = Low::kWheelRadius,
    .wheelSpacing = 0.92f,
    .trackSpan = 1.28f,
    .endWheelZ = 2.95f - Low::kTrackHeight / 2,
    .endWheelHeight = Low::kTrackHeight / 2,
    .turretPivot = {0, 1.4f, -0.4f},
    .gunPivot = {0, 0.3f, 1.4f},
    .barrelLength = Low::kBarrelLength,
    .hull = Low::Hull,
    .turret = Low::Turret,
    .barrel = Low::Barrel,
    .roadWheel = Low::RoadWheel,
    .endWheel = Low::EndWheel,
    .track = Low::Track,
};

}  // namespace TankDesigns

}  // namespace bw
