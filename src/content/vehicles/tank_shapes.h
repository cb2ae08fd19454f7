#pragma once

#include "content/scenery/piece_builder.h"

// The looks of a tank, 3.1 m wide and 6.4 m long, standing on its origin and facing +z. What turns is
// drawn about its pivot.
namespace bw::TankShapes {

inline constexpr float kWheelRadius = 0.38f;
inline constexpr float kTrackSpan = 1.25f;  ///< From the middle to each track.
inline constexpr float kBarrelLength = 3.7f;
/// The solid part, and the larger box around it that shells and rockets strike.
inline const Vec3 kBodySize{2.3f, 1.0f, 5.8f};
inline const Vec3 kBodyCenter{0, 0.95f, 0};
inline const Vec3 kStrikeSize{3.4f, 2.5f, 6.8f};
inline const Vec3 kStrikeCenter{0, 1.25f, 0};

/// Paint by side.
struct Livery {
    Color paint;
    Color mark;
};
inline constexpr Livery kEnemyLivery{Color::Hex(0x66705f), Color::Hex(0xe2ddcd)};
inline constexpr Livery kOurLivery{Color::Hex(0x6b7043), Color::Hex(0xd9b23f)};

/// Hull, tracks' frames and mudguards, for five wheels a side.
void EnemyHull(MeshBuilder& mesh);
void EnemyTurret(MeshBuilder& mesh);
void OurHull(MeshBuilder& mesh);
void OurTurret(MeshBuilder& mesh);
void Barrel(MeshBuilder& mesh);
/// About its axle, which lies along y.
void RoadWheel(MeshBuilder& mesh);
/// A sprocket or idler, about its axle along y.
void EndWheel(MeshBuilder& mesh);
/// An end wheel of any size, with `teeth` about its rim.
void Sprocket(MeshBuilder& mesh, float radius, float width, int teeth);
/// The belt of one side, about its middle.
void Track(MeshBuilder& mesh);
/// A belt `length` long from end to end and `height` high, wrapped round end wheels of half that height.
/// `alongU` runs the texture's first coordinate along the track, else its second: the drive scrolls it so.
void Belt(MeshBuilder& mesh, float length, float height, float width, bool alongU);

/// A round, pointing along +z.
void Shell(MeshBuilder& mesh);

void WreckedHull(PieceBuilder& piece);
/// Blown off its ring, and drawn about the hull's origin.
void WreckedTurret(PieceBuilder& piece);

}  // namespace bw::TankShapes
