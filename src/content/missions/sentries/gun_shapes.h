#pragma once

#include "content/scenery/piece_builder.h"

// The looks of the enemy's emplacements. What turns is drawn about its pivot, and points along +z.
namespace bw::GunShapes {

inline constexpr float kTowerFloor = 3.8f;
inline constexpr float kLightPivotHeight = 1.25f;
inline constexpr float kHeavyPivotHeight = 1.5f;
inline const Vec3 kLightMuzzle{0, 0.03f, 1.15f};
inline const Vec3 kHeavyMuzzle{0, 0.2f, 4.3f};

void Tower(PieceBuilder& piece);
void Tripod(PieceBuilder& piece);
void MachineGun(MeshBuilder& mesh);

void Carriage(PieceBuilder& piece);
void Cannon(MeshBuilder& mesh);
void WreckedCarriage(PieceBuilder& piece);
/// Thrown off its pivot, and drawn about the carriage's origin.
void WreckedCannon(PieceBuilder& piece);

}  // namespace bw::GunShapes
