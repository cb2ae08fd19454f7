#pragma once

#include "content/kit/masonry.h"
#include "content/scenery/piece_builder.h"

/// Parts that buildings, ships and machines share. They take the current pattern and paint unless they are
/// given their own.
namespace bw::Scenery {

inline constexpr Color kIronwork = Color::Hex(0x474d50);
inline constexpr Color kTarredWood = Color::Hex(0x6e5c48);
inline constexpr Color kRedLead = Color::Hex(0x86432f);
inline constexpr Color kHessian = Color::Hex(0xa89a7c);
inline constexpr Color kRope = Color::Hex(0x9a8660);

struct Finish {
    Pattern pattern;
    Color color;
};

/// A box with its collider, by the middle of its underside.
void AddSolid(PieceBuilder& piece, Substance substance, Vec3 foot, Vec3 size, float bevel = 0);
/// A lathed body with its collider, and shade around its foot.
void AddDrum(PieceBuilder& piece, Substance substance, const std::vector<Vec2>& profile, int sides);
/// Calls `build` in the frame of each wall of a block, from the front (0) on round.
void OnEachWall(PieceBuilder& piece, Vec3 size, const std::function<void(float width, int side)>& build);
/// Calls `build` with the four corners of a level rectangle about the origin.
void AtCorners(Vec2 size, const std::function<void(Vec3 corner)>& build);
/// The corners of a level circle, with the first repeated at the end.
std::vector<Vec3> Circuit(float radius, float height, int sides);

/// Slopes, gables, eaves and ridge, with a collider.
void AddWholeRoof(PieceBuilder& piece, const Roof& roof, Finish covering, Finish gables);
/// A square lattice girder, whose width runs from `widths.x` to `widths.y`.
void AddTruss(PieceBuilder& piece, Vec3 from, Vec3 to, Vec2 widths, float barWidth);
/// A collider whose upper face runs from one point to the other.
void CollideSlope(PieceBuilder& piece, Substance substance, Vec3 from, Vec3 to, float width);
/// Open treads that are walked like a ramp.
void AddFlight(PieceBuilder& piece, Substance substance, Vec3 bottom, Vec3 top, float width);

// These end the current Use.

void AddRailing(PieceBuilder& piece, const std::vector<Vec3>& path, Color color = kIronwork);
/// Its rungs run along x.
void AddLadder(PieceBuilder& piece, Vec3 foot, float height);
/// A lettered board on the wall of the current frame.
void AddSign(PieceBuilder& piece, std::string_view text, Vec2 center, float height, Color board);
/// On the wall of the current frame; about 2 m across.
void AddClock(PieceBuilder& piece, float height);
/// A filled sack about the origin, along z.
void AddBag(PieceBuilder& piece, Vec3 size);

}  // namespace bw::Scenery
