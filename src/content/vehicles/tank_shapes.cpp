/*
 * Builds the tank's meshes in metres, with +z forward, out of boxes, cylinders and cones. The
 * unnamed helpers draw a hull, insignia, turret or belt, and the public functions combine them for
 * each side. Colour is state held by the builder: a Paint stays in force until the next one, so
 * the order of calls matters. The wrecks run the same helpers on a PieceBuilder inside tilted
 * frames, then add collision boxes.
 */
#include "content/vehicles/tank_shapes.h"

#include "content/kit/palette.h"
#include "content/missions/props.h"

namespace bw::TankShapes {
namespace {

constexpr float kTrackWidth = 0.55f;
constexpr float kTrackHeight = 0.82f;
// Measured between the end wheels' axes, so the whole belt spans 5.2 + 0.82 = 6.02 m.
constexpr float kTrackLength = 5.2f;

/// The lower hull between the tracks, the sloped front plate, the deck and the mudguards.
void AddHull(MeshBuilder& mesh, const Livery& livery) {
    mesh.Paint(livery.paint.Shaded(0.8f)).Box({0, 0.9f, 0}, {2.1f, 0.9f, 5.4f}, 0.05f);
    // The plate leans back: its foot reaches z = 2.45 + 0.25 = 2.7, its top edge only 1.9 + 0.3 =
    // 2.2. The deck on the next line inherits this paint.
    mesh.Paint(livery.paint).TaperedBox({0, 1.15f, 2.45f}, {2.3f, 0.5f}, {0, 1.45f, 1.9f}, {2.3f, 0.6f});
    mesh.Box({0, 1.38f, -0.4f}, {2.3f, 0.16f, 4.6f}, 0.03f);
    mesh.Paint(livery.paint.Shaded(0.9f)).Box({0, 1.2f, -2.75f}, {2.3f, 0.5f, 0.3f}, 0.04f);
    mesh.Mirrored([&](float) {
        mesh.Paint(livery.paint.Shaded(1.05f)).Box({kTrackSpan, 1.25f, 0}, {0.75f, 0.05f, 6.1f});
        mesh.Paint(livery.paint.Shaded(0.85f)).Box({kTrackSpan + 0.36f, 1.13f, 0}, {0.04f, 0.2f, 5.9f});
        mesh.Paint(Palette::kTimber).Box({kTrackSpan - 0.05f, 1.36f, -1.6f}, {0.45f, 0.18f, 1.3f}, 0.03f);
        mesh.Paint(Palette::kGunmetal).Cylinder({0.75f, 1.47f, -2.4f}, {0.75f, 1.47f, -2.95f}, 0.09f);
        mesh.Paint(Palette::kSteel).Box({0.85f, 1.2f, 2.75f}, {0.2f, 0.14f, 0.14f});
    });
    // Hatches and spare links on the deck.
    mesh.Paint(livery.paint.Shaded(1.1f)).Cylinder({-0.55f, 1.46f, 1.75f}, {-0.55f, 1.52f, 1.75f}, 0.28f, 10);
    mesh.Paint(Palette::kRubber);
    for (int link = 0; link < 4; ++link) {
        mesh.Box({0.35f * static_cast<float>(link) - 0.5f, 1.42f, 2.2f}, {0.3f, 0.06f, 0.22f});
    }
}

void AddEnemyInsignia(MeshBuilder& mesh, const Livery& livery) {
    mesh.Paint(livery.mark).Mirrored([&](float) {
        // The quarter turn about y points the badge's thin z axis out of the flank. The frame
        // holds while `side` is in scope, so the variable is needed although nothing reads it.
        const auto side = mesh.At({1.16f, 1.02f, 0.3f}, {0, 90, 0});
        mesh.Box({}, {0.5f, 0.5f, 0.02f});
        // The bar's face lies at 0.012 + 0.01 = 0.022 against the badge's 0.01, so the two
        // surfaces don't coincide and flicker.
        mesh.Paint(livery.paint.Shaded(0.6f)).Box({0, 0, 0.012f}, {0.34f, 0.12f, 0.02f});
        // The other flank runs this body again and must start in the mark's colour, not the bar's.
        mesh.Paint(livery.mark);
    });
}

void AddOurInsignia(MeshBuilder& mesh, const Livery& livery) {
    mesh.Paint(livery.mark).Mirrored([&](float) {
        const auto side = mesh.At({1.16f, 1.02f, 0.3f}, {0, 90, 0});
        mesh.Cylinder({0, 0, -0.01f}, {0, 0, 0.01f}, 0.26f, 5);
    });
}

/// A cast turret, tapering toward its roof, with its mantlet at the front and a cupola on top.
void AddTurret(MeshBuilder& mesh, const Livery& livery, bool rounded) {
    mesh.Paint(livery.paint);
    if (rounded) {
        mesh.Lathe({{0.2f, 0}, {1.05f, 0}, {1.12f, 0.35f}, {0.95f, 0.72f}, {0.2f, 0.8f}}, 10);
    } else {
        // The roof is shorter and set 0.1 back, so the front leans from z = 1.15 to 0.75 and the
        // rear only from -1.15 to -0.95.
        mesh.TaperedBox({0, 0, 0}, {2.0f, 2.3f}, {0, 0.78f, -0.1f}, {1.55f, 1.7f}, 0.04f);
    }
    mesh.Paint(livery.paint.Shaded(0.85f))
        .TaperedBox({0, 0.1f, -1.2f}, {1.6f, 0.6f}, {0, 0.7f, -1.15f}, {1.3f, 0.5f}, 0.03f);
    // WreckedTurret hangs the barrel at this mantlet's centre, so move both together.
    mesh.Paint(livery.paint.Shaded(0.9f)).Box({0, 0.4f, 1.05f}, {0.8f, 0.55f, 0.3f}, 0.06f);
    mesh.Paint(livery.paint.Shaded(1.08f)).Cylinder({0.45f, 0.78f, -0.3f}, {0.45f, 1.02f, -0.3f}, 0.3f, 10);
    mesh.Paint(Palette::kGunmetal).Cylinder({0.45f, 1.02f, -0.3f}, {0.45f, 1.06f, -0.3f}, 0.24f, 10);
    mesh.Paint(Palette::kSteel).Cylinder({-0.6f, 0.78f, -0.6f}, {-0.6f, 1.9f, -0.7f}, 0.012f, 4);
    mesh.Paint(Palette::kGunmetal).Mirrored([&](float) {
        mesh.Box({0.85f, 0.5f, 0.6f}, {0.18f, 0.18f, 0.3f});
    });
}

/// The belt of a track: its top and bottom runs with the links' ridges, wrapped round the end wheels, with
/// the road wheels showing between the runs.
void AddBelt(MeshBuilder& mesh, float length = kTrackLength, float height = kTrackHeight,
             float width = kTrackWidth) {
    constexpr float kRun = 0.07f;
    constexpr float kLinkPitch = 0.2f;
    const float half = length / 2;
    const float radius = height / 2;
    mesh.Paint(Palette::kRubber.Shaded(1.2f));
    for (const float y : {kRun / 2, height - kRun / 2}) mesh.Box({0, y, 0}, {width, kRun, length});
    for (const float end : {-half, half}) {
        mesh.Cylinder({-width / 2, radius, end}, {width / 2, radius, end}, radius, 12);
    }
    mesh.Paint(Palette::kGunmetal.Shaded(0.85f));
    // The count is cut to a whole number and the ridges then spread evenly: a 1.1 m belt gets 5
    // gaps of 0.22 m. The length must be at least one pitch, since `links` is a divisor below.
    const int links = static_cast<int>(length / kLinkPitch);
    for (int link = 0; link <= links; ++link) {
        const float z = Lerp(-half, half, static_cast<float>(link) / static_cast<float>(links));
        mesh.Box({0, 0.015f, z}, {width + 0.02f, 0.05f, 0.07f});
        mesh.Box({0, height - 0.015f, z}, {width + 0.02f, 0.05f, 0.07f});
    }
}

}  // namespace

void EnemyHull(MeshBuilder& mesh) {
    AddHull(mesh, kEnemyLivery);
    AddEnemyInsignia(mesh, kEnemyLivery);
}

void EnemyTurret(MeshBuilder& mesh) {
    AddTurret(mesh, kEnemyLivery, false);
    mesh.Paint(kEnemyLivery.mark).Mirrored([&](float) {
        mesh.Box({0.91f, 0.42f, -0.5f}, {0.02f, 0.2f, 0.5f});
    });
}

void OurHull(MeshBuilder& mesh) {
    AddHull(mesh, kOurLivery);
    AddOurInsignia(mesh, kOurLivery);
}

void OurTurret(MeshBuilder& mesh) {
    AddTurret(mesh, kOurLivery, true);
}

// Starts from the gun's pivot at z = 0. No side is passed in, so the sleeve wears the enemy's
// paint whoever uses it.
void Barrel(MeshBuilder& mesh) {
    mesh.Paint(kEnemyLivery.paint.Shaded(0.75f)).Cylinder({0, 0, 0.1f}, {0, 0, 0.9f}, 0.16f, 10);
    mesh.Paint(Palette::kGunmetal).Cone({0, 0, 0.9f}, {0, 0, kBarrelLength - 0.3f}, 0.1f, 0.08f, 10);
    mesh.Cylinder({0, 0, kBarrelLength - 0.3f}, {0, 0, kBarrelLength}, 0.13f, 10);
    mesh.Paint(Palette::kSoot).Cylinder({0, 0, kBarrelLength - 0.02f}, {0, 0, kBarrelLength}, 0.06f, 8);
}

void RoadWheel(MeshBuilder& mesh) {
    // Each cylinder from here on has a smaller radius but reaches further along the axle, 0.2,
    // 0.21, then 0.26, so its ends show past the one around it.
    mesh.Paint(Palette::kRubber).Cylinder({0, -0.2f, 0}, {0, 0.2f, 0}, kWheelRadius, 14);
    mesh.Paint(kEnemyLivery.paint.Shaded(0.7f))
        .Cylinder({0, -0.21f, 0}, {0, 0.21f, 0}, kWheelRadius * 0.72f, 14);
    mesh.Paint(Palette::kGunmetal).Cylinder({0, -0.26f, 0}, {0, 0.26f, 0}, 0.09f, 8);
    for (int bolt = 0; bolt < 6; ++bolt) {
        const auto turned = mesh.At({}, {0, 60.0f * static_cast<float>(bolt), 0});
        mesh.Box({0.16f, 0.215f, 0}, {0.05f, 0.02f, 0.05f});
    }
}

void EndWheel(MeshBuilder& mesh) {
    Sprocket(mesh, 0.3f, 0.46f, 10);
}

void Sprocket(MeshBuilder& mesh, float radius, float width, int teeth) {
    mesh.Paint(Palette::kGunmetal).Cylinder({0, -width / 2, 0}, {0, width / 2, 0}, radius, 12);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const auto turned =
            mesh.At({}, {0, 360.0f / static_cast<float>(teeth) * static_cast<float>(tooth), 0});
        // A tooth sinks 1 cm into the rim and stands 7 cm out of it, so EndWheel's 0.3 becomes
        // 0.37 at the tips.
        mesh.Box({radius + 0.03f, 0, 0}, {0.08f, width * 0.8f, 0.09f});
    }
}

void Track(MeshBuilder& mesh) {
    Belt(mesh, kTrackLength, kTrackHeight, kTrackWidth, true);
}

void Belt(MeshBuilder& mesh, float length, float height, float width, bool alongU) {
    AddBelt(mesh, length, height, width);
    // This overwrites the coordinates of every vertex in the mesh, earlier parts included, so a
    // belt needs a mesh to itself. Positions in metres serve directly as texture coordinates.
    for (Vertex& vertex : mesh.mesh().vertices) {
        const Vec3 place = vertex.position;
        vertex.uv = alongU ? Vec2{place.z, place.y} : Vec2{place.y, place.z};
    }
}

void Shell(MeshBuilder& mesh) {
    mesh.Paint(Palette::kBrass).Cylinder({0, 0, -0.2f}, {0, 0, 0.1f}, 0.05f, 8);
    mesh.Paint(Palette::kGunmetal).Cone({0, 0, 0.1f}, {0, 0, 0.25f}, 0.05f, 0.01f, 8);
}

void WreckedHull(PieceBuilder& piece) {
    piece.Blot(Pattern::Dirt, Palette::kSoot.WithAlpha(0.85f), {}, Vec2{4.5f});
    Charred(piece, [&] {
        // Hull, tracks and debris sink and tilt while `sunk` lives; the soot before it and the
        // collision box after it stay level.
        const auto sunk = piece.At({0, -0.08f, 0}, {1.5f, 4, -2});
        piece.Use(Pattern::Metal, kEnemyLivery.paint);
        AddHull(piece, kEnemyLivery);
        piece.Mirrored([&](float) {
            const auto side = piece.Moved({kTrackSpan, 0, 0});
            AddBelt(piece);
        });
        ScatterDebris(piece, kEnemyLivery.paint, Vec2{4.2f}, 14);
    });
    // The body's box grows to 3.1 by 1.4 by 6.2 m to take in the tracks, and spans y from 0.45 to
    // 1.85.
    piece.Collide(Substance::Metal, kBodyCenter + kUp * 0.2f, kBodySize + Vec3{0.8f, 0.4f, 0.4f});
}

void WreckedTurret(PieceBuilder& piece) {
    Charred(piece, [&] {
        piece.Use(Pattern::Metal, kEnemyLivery.paint);
        const auto thrown = piece.At({-2.6f, 0.55f, -1.4f}, {24, 140, -30});
        AddTurret(piece, kEnemyLivery, false);
        // Composes with `thrown`, so the barrel stays at the tumbled turret's mantlet while
        // hanging askew.
        const auto gun = piece.At({0, 0.4f, 1.05f}, {-12, 6, 0});
        Barrel(piece);
    });
    // Centred on the thrown turret but square to the hull's axes; the 3.7 m barrel reaches outside
    // it.
    piece.Collide(Substance::Metal, {-2.6f, 0.8f, -1.4f}, {2.2f, 1.3f, 2.4f});
}

}  // namespace bw::TankShapes
